entity syncer is
end entity;

architecture rtl of syncer is
  signal rstSync : bit;
begin
  u : entity work.RstSync port map (clk => rstSync);
end architecture;
