-- Ports of mode linkage, with and without the word "signal".
entity analog_pins is
  port (a : linkage bit; signal b : linkage bit_vector(1 to 2); c : in bit);
end entity;

architecture rtl of analog_pins is
  component pin_pair
    port (p : linkage bit);
  end component;
begin
end architecture;
