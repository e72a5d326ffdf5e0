package units_pkg is
  type freq is range 0 to integer'high units Hz; kHz = 1000 Hz; end units;
  function "/" (l : real; r : time) return freq;
end package;

package body units_pkg is
  function "/" (l : real; r : time) return freq is
  begin
    return 1 Hz;
  end function;
end package body;
