package calls_pkg is
  procedure grow(variable x : inout integer; amount : in integer := 1);
  function scaled(value : integer; factor : integer := 2) return integer;
  function scaled(value : real; gain : real) return real;
  constant amount : integer := 5;
end package;

package body calls_pkg is
  procedure grow(variable x : inout integer; amount : in integer := 1) is
  begin
    x := x + amount;
  end procedure;

  function scaled(value : integer; factor : integer := 2) return integer is
  begin
    return value * factor;
  end function;

  function scaled(value : real; gain : real) return real is
  begin
    return value * gain;
  end function;
end package body;

use work.calls_pkg.all;
entity caller is
end entity;

architecture rtl of caller is
begin
  process
    variable total : integer := 0;
  begin
    grow(total, amount => 3);
    total := scaled(total, factor => amount);
    work.calls_pkg.grow(x => total);
    wait;
  end process;
end architecture;
