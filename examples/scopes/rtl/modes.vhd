package modes_pkg is
  type mode_t is (idle, busy);
end package;

use work.modes_pkg.all;

entity busy is
end entity;

architecture rtl of busy is
begin
end architecture;
