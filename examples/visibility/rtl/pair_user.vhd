use work.pair_a;
use work.pair_b.all;

package pair_user is
  constant c : rec_t := (g => pair_a.k, f => k);
end package;
