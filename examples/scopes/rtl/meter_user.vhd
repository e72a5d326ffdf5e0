-- Instantiations of meter: the formals of their maps name its generics and ports, the actuals
-- are the user's own namesakes.
entity meter_user is
end entity;

architecture rtl of meter_user is
  signal tick : bit;
  signal level, span : natural;

  component meter is
    generic (span : positive := 4);
    port (tick : in bit; level : out natural);
  end component;
begin
  direct : entity work.meter(counting)
    generic map (span => 3)
    port map (tick => tick, level => level);

  by_component : meter
    generic map (span => span)
    port map (tick => tick, level => open);
end architecture;
