package sel_a is
  constant k : integer := 1;
  type state_t is (IDLE, RUN, STOP);
  subtype small_t is state_t range IDLE to RUN;
  function x(n : integer) return integer;
  function x(b : bit) return integer;
end package;

package body sel_a is
  function x(n : integer) return integer is
  begin
    return n;
  end function;
  function x(b : bit) return integer is
  begin
    return 0;
  end function;
end package body;
