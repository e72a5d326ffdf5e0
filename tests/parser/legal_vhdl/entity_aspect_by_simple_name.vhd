-- A binding indication naming its entity alone, where a use clause makes it visible.
entity c is port (p : in bit); end entity;
architecture r of c is begin end architecture;

use work.all;
entity aspect_tb is end entity;

architecture a of aspect_tb is
  component k is port (p : in bit); end component;
  for all : k use entity c(r);
  signal s : bit;
begin
  u: k port map (s);
end architecture;
