entity rate_top is
  port (tick : in bit; done : out bit);
end entity;
