library ieee;
use ieee.std_logic_1164.all;
use work.field_pkg.all;

entity fields is
  port (din : in slv(63 downto 0); n : in natural);
end entity;

architecture rtl of fields is
  subtype LOCAL_C is natural range 7 downto 0;
  constant MASK_C : slv(23 downto 16) := (others => '1');
  signal w : slv(1 downto 0);
begin
  process (din, n) is
  begin
    show(resize(din(OP_FIELD_C), n));
    show(resize(vector => din(LOCAL_C), newSize => n));
    show(resize(din(MASK_C'range), n));
    w <= ite(true, "11", "00");
  end process;
end architecture;
