use work.waves.all;

entity wave_user is
end entity;

architecture rtl of wave_user is
  constant c : integer := DEF;
  constant big : boolean := (level => 3) > 2;
begin
end architecture;
