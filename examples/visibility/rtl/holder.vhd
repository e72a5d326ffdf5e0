use work.leafpkg.leaf;

entity holder is
end entity;

architecture rtl of holder is
  component lane is
    port (d : in bit);
  end component;
  attribute black_box : boolean;
  attribute black_box of lane : component is true;
  signal b : bit;
begin
  u0 : leaf port map (d => b);
  u1 : lane port map (d => b);
  g : if true generate
    component leaf is
      port (d : in bit);
    end component leaf;
  begin
    u2 : leaf port map (d => b);
  end generate;
end architecture;
