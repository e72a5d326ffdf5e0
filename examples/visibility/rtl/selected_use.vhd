use work.sel_a.x;
use work.sel_a.small_t;
use work.sel_b.all;
use work.comps.tile;
use work.more.all;

entity selected_use is
end entity;

architecture rtl of selected_use is
  constant s : integer := k + x(2) + x('1');
  signal b : bit;
  signal st : small_t := IDLE;
begin
  u1 : tile port map (d => b);
  u2 : other port map (q => b);
end architecture;
