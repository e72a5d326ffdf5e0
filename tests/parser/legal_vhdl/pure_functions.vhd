-- "pure" and "impure" before function declarations and bodies.
package purity is
  pure function twice(x : integer) return integer;
  impure function now_ns return time;
end package;

package body purity is
  pure function twice(x : integer) return integer is
  begin
    return 2 * x;
  end function;
  impure function now_ns return time is
  begin
    return now;
  end function;
end package body;

entity pure_user is
end entity;

architecture rtl of pure_user is
  pure function inc(x : integer) return integer is
  begin
    return x + 1;
  end;
  signal s : integer := 0;
begin
end architecture;
