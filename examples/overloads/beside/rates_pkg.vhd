use work.units_pkg.all;

package rates_pkg is
  function div (a : freq; b : freq) return real;
  function div (a : time; b : time) return real;
  function rate (f : freq; t : time) return real;
end package;

package body rates_pkg is
  function div (a : freq; b : freq) return real is
  begin
    return 1.0;
  end function;

  function div (a : time; b : time) return real is
  begin
    return 2.0;
  end function;

  function rate (f : freq; t : time) return real is
  begin
    return div(f, 1.0 / t);
  end function;
end package body;
