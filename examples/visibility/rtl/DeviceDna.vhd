entity DeviceDna is
  port (clk : in bit);
end entity;

architecture rtl of DeviceDna is
begin
end architecture;
