-- A resolved port subtype before "bus", attributes indexed and sliced, aggregate targets named by
-- their choices, an operator symbol as the prefix of a selected name and a forced aggregate.
package resolution_pkg is
  function wired_or (s : bit_vector) return bit;
  function "-" (a : bit) return bit;
  type table is array (natural range <>) of integer;
  type grid is array (1 to 3, 1 to 3) of integer;
  attribute sizes : table;
  attribute cells : grid;
end package;

package body resolution_pkg is
  function wired_or (s : bit_vector) return bit is
  begin
    for i in s'range loop
      if s(i) = '1' then
        return '1';
      end if;
    end loop;
    return '0';
  end function;

  function "-" (a : bit) return bit is
    variable v : bit;
  begin
    "-".v := not a;
    return "-".v;
  end function;
end package body;

use work.resolution_pkg.all;

entity resolved_ports is
  port (signal s : in wired_or bit bus;
        t : inout wired_or bit bus := '0');
  attribute sizes of resolved_ports : entity is (1, 2, 3, 4, 5);
end entity;

architecture rtl of resolved_ports is
  type local_table is array (natural range <>) of integer;
  attribute cells of local_table : type is (others => (others => 0));
  type pair is record
    a, b : integer;
  end record;
  signal part : table(0 to 2);
  signal cell : integer;
  signal word : bit_vector(0 to 3);
begin
  part <= resolved_ports'sizes(2 to 4);
  cell <= local_table'cells(2, 3);

  process
    variable x, y : integer;
    variable both : pair;
    variable bits : bit_vector(0 to 1);
    variable hi, lo : bit;
  begin
    (a => x, b => y) := both;
    (1 => lo, 0 => hi) := bits;
    word <= force (word'range => '0');
    wait for 1 ns;
    word <= release;
    wait;
  end process;
end architecture;
