-- An instance of a configuration, bare and with generic and port maps.
entity leaf is
  generic (n : integer := 0);
  port (x : in bit := '0');
end entity;

architecture rtl of leaf is
begin
end architecture;

configuration leaf_cfg of leaf is
  for rtl
  end for;
end configuration;

entity top is
end entity;

architecture rtl of top is
begin
  u0: configuration work.leaf_cfg;
  u1: configuration work.leaf_cfg generic map (n => 1) port map (x => open);
end architecture;
