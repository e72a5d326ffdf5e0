-- Configuration specifications and declarations with every form of binding indication, nested
-- block configurations for blocks, generate statements and bound architectures.
package config_pkg is
  constant k : integer := 1;
end package;

entity leaf is
  generic (n : integer := 1);
  port (a : in bit; b : out bit);
end entity;
architecture rtl of leaf is begin b <= a; end architecture;
architecture fast of leaf is begin b <= not a; end architecture;

configuration leaf_cfg of leaf is
  for rtl
  end for;
end configuration;

entity top is end entity;

architecture specified of top is
  component leaf is
    generic (n : integer := 1);
    port (a : in bit; b : out bit);
  end component;
  signal s, t : bit;
  for u1 : leaf use entity work.leaf(rtl) generic map (n => 2) port map (a => a, b => b);
  for u2, u3 : leaf use configuration work.leaf_cfg;
  for u4 : leaf use open;
  for u5 : leaf use entity work.leaf(fast);
  for others : leaf use entity work.leaf generic map (n => 3);
begin
  u1 : leaf port map (s, t);
  u2 : leaf port map (s, t);
  u3 : leaf port map (s, t);
  u4 : leaf port map (s, t);
  u5 : leaf port map (s, t);
  u6 : leaf port map (s, t);
  b1 : block
    for all : leaf use entity work.leaf;
  begin
    u7 : leaf port map (s, t);
  end block;
end architecture;

architecture structural of top is
  component leaf is
    generic (n : integer := 1);
    port (a : in bit; b : out bit);
  end component;
  signal s, t : bit;
begin
  u1 : leaf port map (s, t);
  u2 : leaf port map (s, t);
  u3 : leaf port map (s, t);
  b1 : block
  begin
    u4 : leaf port map (s, t);
  end block;
  g : for i in 0 to 1 generate
    u5 : leaf port map (s, t);
  end generate;
  g2 : if true generate
    u6 : leaf port map (s, t);
  end generate;
end architecture;

configuration top_cfg of top is
  use work.config_pkg.all;
  for structural
    use work.config_pkg.k;
    for u1 : leaf
      use entity work.leaf(fast) generic map (n => 4) port map (a => a, b => b);
    end for;
    for u2 : leaf
      use configuration work.leaf_cfg;
    end for;
    for u3 : leaf
      use entity work.leaf(rtl);
      for rtl
      end for;
    end for;
    for b1
      for all : leaf
        use open;
      end for;
    end for;
    for g(0)
      for u5 : leaf use entity work.leaf(fast); end for;
    end for;
    for g(1 to 1)
    end for;
    for g2
      for others : leaf
      end for;
    end for;
  end for;
end configuration top_cfg;

configuration top_specified of top is
  for specified
    for u1 : leaf
      generic map (n => 5);
    end for;
  end for;
end;
