use work.utils.all;
use work.simulation.all;

entity sim_user is
end entity;

architecture rtl of sim_user is
  constant c : boolean := ON_SIM;
begin
end architecture;
