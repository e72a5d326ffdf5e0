-- Legal neighbours of forms that are refused: signs where a simple expression begins, "??" alone,
-- logical chains of one operator, choices that are simple expressions, numbers with a separator
-- before a name, underscores between digits, constant interfaces of mode "in", interface lists,
-- sensitivity lists, records and cases that are not empty, and options before the first waveform.
package neighbours is
  type pair is array (natural range <>, natural range <>) of bit;
  type grid is array (0 to 1, natural range 0 to 2) of bit;
  type cell is record
    v : integer;
  end record;
  function f (constant x : in integer; y : integer) return integer;
  procedure q (constant x : integer; variable y : out integer);
end package;

package body neighbours is
  function f (constant x : in integer; y : integer) return integer is
  begin
    return -x * y + (-2) * 3 - x ** (-y) + abs x * y;
  end function;
  procedure q (constant x : integer; variable y : out integer) is
  begin
    y := x;
  end procedure;
end package body;

entity neighbours_user is
  generic (constant g : in integer := 1_000; h : integer := 16#F_F#E1);
end entity;

use work.neighbours.all;

architecture rtl of neighbours_user is
  type table is array (boolean range <>) of integer;
  constant k : integer := 3;
  constant t : table(false to true) := ((k = 3) => 5, others => 0);
  constant r : real := 1.5e-3;
  constant d : time := 10 ns;
  constant x : bit_vector := x"0_F" & b"01_10" & x"";
  signal s, u, w : bit;
  signal n : integer;
  signal v : bit_vector(0 to 3);
begin
  w <= transport s when s = '1' else u after 1 ns;
  with s select u <= transport '1' when '1', '0' when others;
  process (s, u, v)
    variable a, b, c : bit;
    variable i : integer;
  begin
    a := b nor c;
    a := b and c and s;
    a := b xnor c xnor s;
    a := (b nand c) nand s;
    if ?? a then
      i := n + f(-i, i) mod 3 - (-1) * i;
    end if;
    if (?? a) and (i = -1 or i >= k) then
      v <= v sll 1;
    end if;
    case i is
      when 1 | 2 => i := 0;
      when others => null;
    end case;
  end process;
end architecture;
