use work.pair_a;
use work.pair_b.all;

entity two_part_use is
end entity;

architecture rtl of two_part_use is
  constant s : integer := k + pair_a.k + pair_a.only_a;
begin
end architecture;

use work.pair_a;
use work.pair_b.all;
use work.pair_user.all;

architecture other of two_part_use is
  constant t : integer := pair_a.k + k + c.f;
begin
end architecture;
