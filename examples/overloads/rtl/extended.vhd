entity req_leaf is
  port (\req[valid]\ : in bit; \Data Out\ : out bit);
end entity;

architecture rtl of req_leaf is
begin
  \Data Out\ <= \req[valid]\;
end architecture;

entity req_top is
  port (clk : in bit; q : out bit);
end entity;

architecture rtl of req_top is
begin
  u : entity work.req_leaf port map (\req[valid]\ => clk, \Data Out\ => q);
end architecture;
