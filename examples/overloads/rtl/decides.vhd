library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.types_pkg.all;
use work.decide_pkg.all;

entity decides is
  generic (N_G : natural := 2);
  port (c : in boolean; y : out integer);
end entity;

architecture rtl of decides is
  package apply_i is new work.apply_pkg generic map (t => integer, m => work.decide_pkg.f);
  signal g : grid_t := (others => (others => ite(c, 'U', '0')));
  signal x : unsigned(7 downto 0);
begin
  y <= a_t'pos(IDLE);
  y <= b_t'pos(b_t'succ(IDLE));
  y <= wrap(conv(5));
  y <= work.decide_pkg.WIDTH;
  process
  begin
    for i in 0 to N_G - 1 loop
      fill(x);
      tick;
      hits.bump;
    end loop;
    if pending then
      report "pending";
    end if;
    wait;
  end process;
end architecture;
