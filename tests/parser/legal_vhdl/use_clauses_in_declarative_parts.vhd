-- Use clauses in the declarative parts of a package body, a subprogram, a process, a block and a
-- generate body.
library ieee;

package uses is
  procedure show(x : integer);
end package;

package body uses is
  use std.textio.all;
  procedure show(x : integer) is
    use ieee.numeric_std.all;
    variable l : line;
  begin
    write(l, x);
  end procedure;
  constant after_use : integer := 1;
end package body;

library ieee;

entity use_user is
end entity;

architecture rtl of use_user is
begin
  p : process
    use ieee.std_logic_1164.all;
    variable v : std_logic := '0';
  begin
    wait;
  end process;
  b : block
    use ieee.std_logic_1164.all;
    signal s : std_logic;
  begin
  end block;
  g : if true generate
    use ieee.std_logic_1164.all;
    signal t : std_logic;
  begin
  end generate;
end architecture;
