use work.twin.all;

entity twin_user is
end entity;

architecture rtl of twin_user is
  signal v : bit_vector(WIDTH - 1 downto 0);
begin
end architecture;

package body twin is
  constant INNER : natural := WIDTH;
end package body;
