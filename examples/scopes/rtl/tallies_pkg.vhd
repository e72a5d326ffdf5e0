package tallies_pkg is
  type tally_t is protected
    procedure mark(weight : in integer);
    impure function sum return integer;
  end protected tally_t;
  shared variable spare_tally : tally_t;
end package;

package body tallies_pkg is
  type tally_t is protected body
    variable marks : integer := 0;
    procedure mark(weight : in integer) is
    begin
      for step in 1 to weight loop
        marks := marks + step;
      end loop;
    end procedure;
    impure function sum return integer is
    begin
      return marks;
    end function;
  end protected body tally_t;
end package body;

use work.tallies_pkg.all;

entity tallies is
end entity;

architecture rtl of tallies is
  shared variable main_tally : tally_t;
begin
  process
    variable total : integer;
  begin
    main_tally.mark(2);
    spare_tally.mark(1);
    total := main_tally.sum;
    for total in 1 to 2 loop
      spare_tally.mark(total);
    end loop;
    wait;
  end process;
end architecture;
