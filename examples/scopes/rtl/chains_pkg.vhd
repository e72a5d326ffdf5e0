package chains_pkg is
  type item_t is record
    count : integer;
    level : natural;
  end record;
  subtype entry_t is item_t;
  type item_array is array (natural range <>) of entry_t;
  type item_array_ptr is access item_array;
  type holder_t is record
    items : item_array(0 to 3);
  end record;
  function first_item(list : item_array) return item_t;
end package;

package body chains_pkg is
  function first_item(list : item_array) return item_t is
  begin
    return list(list'low);
  end function;
end package body;

use work.chains_pkg.all;
entity chains is
end entity;

architecture rtl of chains is
begin
  process
    variable items : item_array(0 to 3);
    variable ptr : item_array_ptr := new item_array(0 to 1);
    variable holder : holder_t;
    variable total : integer := 0;
  begin
    items(1).count := 2;
    total := ptr(0).level + first_item(items).count;
    total := holder.items(2).level;
    wait;
  end process;
end architecture;
