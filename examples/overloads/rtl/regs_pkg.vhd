library ieee;
use ieee.std_logic_1164.all;

package regs_pkg is
  procedure reg (idx : integer; v : std_logic);
  procedure reg (idx : integer; v : std_logic_vector);
end package;

package body regs_pkg is
  procedure reg (idx : integer; v : std_logic) is
  begin
  end procedure;
  procedure reg (idx : integer; v : std_logic_vector) is
  begin
  end procedure;
end package body;
