entity RstSync is
  port (clk : in bit);
end entity;

architecture rtl of RstSync is
begin
end architecture;
