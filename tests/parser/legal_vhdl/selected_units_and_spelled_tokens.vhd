-- A component and a generic package named through the package that declares them, a based
-- literal in a physical type's units, "case ? x" with its "?" apart and "!" for "|".
library ieee;
use ieee.std_logic_1164.all;
package outer is
  component c is port (x : in bit); end component;
  package g is generic (n : integer); constant k : integer := n; end package;
  type phys is range 0 to 1000 units a; b = 10#1#E1 a; c2 = 16#F# a; end units;
end package;

package inner is new work.outer.g generic map (n => 1);

entity c is port (x : in bit); end entity;
architecture a of c is begin end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.all;
entity spelled_tb is end entity;

architecture a of spelled_tb is
  signal s : bit;
  signal v : std_ulogic_vector(0 to 3);
  package local is new work.outer.g generic map (n => 2);
begin
  u: component outer.c port map (s);
  process
  begin
    case ? v is
      when "1--1" ! "0--0" => null;
      when others => null;
    end case ?;
    v <= (0 ! 1 => '1', others => '0');
    wait;
  end process;
end architecture;
