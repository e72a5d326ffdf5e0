library prims;
use prims.prims_pkg.all;

entity vendor_use is
  port (i : in bit; o : out bit);
end entity;

architecture rtl of vendor_use is
begin
  u0 : BUFG port map (I => i, O => o);
  u1 : component prims.prims_pkg.BUFG port map (I => i, O => open);
end architecture;
