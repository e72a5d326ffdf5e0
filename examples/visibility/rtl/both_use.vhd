use work.pair_a;
use work.pair_a.all;

package both_use is
  constant r : rec_t := (f => only_a);
end package;

use work.pair_a;
use work.pair_a.all;
use work.modes.all;
use work.both_use.all;

entity both_use_user is
end entity;

architecture rtl of both_use_user is
  constant t : integer := only_a + r.f;
  signal m : mode_a := IDLE;
begin
end architecture;
