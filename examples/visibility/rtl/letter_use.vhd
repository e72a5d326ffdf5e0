use work.letters.'a';
use work.pair_b.all;

entity letter_use is
end entity;

architecture rtl of letter_use is
  signal v : work.letters.ab_t := 'a';
  signal w : work.letters.ax_t := 'a';
  constant s : integer := k;
begin
end architecture;
