package counters_pkg is
  constant WIDTH : integer := 8;
  type mode_t is (IDLE, RUN);
  function bump_all(seed : integer) return integer;
  type counter_t is protected
    procedure add(amount : in integer);
    impure function total return integer;
  end protected counter_t;
end package;

package body counters_pkg is
  function bump_all(seed : integer) return integer is
    variable acc : integer := seed;
    alias start : integer is acc;
    procedure twice(n : inout integer) is
    begin
      n := n * 2;
    end procedure;
  begin
    outer : for i in 0 to WIDTH - 1 loop
      twice(acc);
      exit outer when start > 100;
    end loop outer;
    if acc = 0 then
      return mode_t'pos(IDLE);
    end if;
    return acc;
  end function;

  type counter_t is protected body
    variable count : integer := 0;
    procedure add(amount : in integer) is
      variable loc : integer;
    begin
      loc := amount;
      count := count + loc;
    end procedure;
    impure function total return integer is
    begin
      return count;
    end function;
  end protected body counter_t;
end package body;

package unused_pkg is
  constant spare : integer := 3;
end package;

package user_pkg is
  use work.unused_pkg.all;
  constant again : integer := spare;
end package;
