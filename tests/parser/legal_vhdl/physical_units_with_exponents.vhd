-- Secondary units defined with an exponent literal, and literals with exponents.
package exponent_units is
  type size is range 0 to 1000000000
    units
      a;
      b = 2E1 a;
      c = 1e3 a;
      d = 16#F#E2 a;
    end units;
  constant r : real := 123.0e-3;
  constant s : real := 16#F.8#E-1;
  constant i : integer := 2#1_0#E+2;
  constant x : size := 2E1 a;
end package;
