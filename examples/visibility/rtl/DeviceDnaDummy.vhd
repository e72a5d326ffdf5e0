entity DeviceDna is
  port (clk : in bit);
end entity;

architecture dummy of DeviceDna is
begin
end architecture;
