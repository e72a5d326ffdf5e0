-- The name of a physical type repeated after "end units", in a package and in an architecture.
package distances is
  type distance is range 0 to 1000 units
    mm;
    cm = 10 mm;
  end units distance;
end package;

entity unit_user is
end entity;

architecture rtl of unit_user is
  type weight is range 0 to 100 units g; kg = 1000 g; end units weight;
begin
end architecture;
