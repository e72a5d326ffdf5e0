-- The headers whose faults recovery reads past: conditions, loop schemes, case selectors,
-- sensitivity lists and parameter lists, written whole, and a subprogram body after a signal.
entity headers_of_statements_and_subprograms is
end entity;

architecture rtl of headers_of_statements_and_subprograms is
  signal s, t : bit;
  signal par : bit;
  function f (a : integer := 3;
              b : integer := 1) return integer is
  begin
    return a + b;
  end function;
  impure function g (x : bit) return bit is
  begin
    return not x;
  end function;
  procedure q (signal o : out bit; constant v : in bit := '0') is
  begin
    o <= v;
  end procedure;
begin
  p : process (s, t) is
    variable i : integer;
  begin
    for k in 0 to (3 - 1) loop
      if (s = '1') then
        t <= '1';
      elsif s = '0' then
        t <= '0';
      end if;
    end loop;
    while i < f(1, 2) loop
      i := i + 1;
    end loop;
    case (s) is
      when '1' =>
        if s = '1' then
          i := 0;
        end if;
      when others => null;
    end case;
  end process p;
end architecture rtl;
