-- A context declaration and context references, after which the unit reads on.
context shared_ctx is
  library ieee;
  use ieee.std_logic_1164.all;
end context shared_ctx;

context other_ctx is
  library ieee;
  context ieee.ieee_std_context;
  use ieee.numeric_std.all;
end;

library ieee;
context work.shared_ctx, work.other_ctx;
use ieee.math_real.all;

entity context_user is
  port (x : in std_logic);
end entity;

context work.other_ctx;

architecture rtl of context_user is
  signal u : unsigned(3 downto 0);
begin
end architecture;
