package bus_pkg is
  type bus_t is record
    adr : bit_vector;
    dat : bit_vector;
  end record;
  type cplx is record
    re : bit_vector;
    im : bit_vector;
  end record;
end package;

use work.bus_pkg.all;

entity buses is
  port (q : out bit_vector(7 downto 0));
end entity;

architecture rtl of buses is
  signal s : bus_t(adr(7 downto 0), dat(15 downto 0));
  signal r : bit_vector(3 downto 0);
  signal z : cplx(re(r'range), im(r'range));
begin
  q <= s.
    adr;
  z.re <= r;
end architecture;
