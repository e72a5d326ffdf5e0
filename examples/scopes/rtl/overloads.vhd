library ieee;
use ieee.numeric_std.all;

package overloads_pkg is
  function inc(x : integer) return integer;
  function inc(x : unsigned) return unsigned;
  procedure put(a : integer; b : integer := 0);
  procedure put(a : integer; flag : boolean);
  attribute keep : boolean;
  type pair_t is record
    lo : integer;
    hi : integer;
  end record;
end package;

package body overloads_pkg is
  function inc(x : integer) return integer is
  begin
    return x + 1;
  end function inc;

  function inc(x : unsigned) return unsigned is
  begin
    return x + 1;
  end function inc;

  procedure put(a : integer; b : integer := 0) is
  begin
  end procedure;

  procedure put(a : integer; flag : boolean) is
  begin
  end procedure put;
end package body;

package sized_generic_pkg is
  generic (N : natural);
  constant SIZE : natural := N * 2;
  function width return natural;
end package;

package body sized_generic_pkg is
  function width return natural is
  begin
    return N;
  end function;
end package body;

package sized_pkg is new work.sized_generic_pkg generic map (N => 4);

library ieee;
use ieee.numeric_std.all;
use work.overloads_pkg;
use work.overloads_pkg.all;

entity overloads is
  port (u : in unsigned(7 downto 0); n : in integer);
end entity;

architecture rtl of overloads is
  signal s : bit;
  attribute keep of s : signal is true;
  signal r : work.overloads_pkg.pair_t;
  signal q : overloads_pkg.pair_t;
  alias low is r.lo;
  alias bump is inc [integer return integer];
  alias bump_wide is inc [unsigned return unsigned];
  constant total : natural := work.sized_pkg.SIZE;
begin
  p : process (u, n, s, r, q)
    variable v : unsigned(7 downto 0);
    variable i : integer;
    variable k : boolean;
  begin
    v := inc(u);
    i := inc(n);
    i := inc(5);
    put(n, flag => true);
    put(n, 3);
    v := to_unsigned(i, 8);
    k := s'keep;
    i := r.lo + q.hi + low;
    i := bump(i);
  end process;
end architecture;
