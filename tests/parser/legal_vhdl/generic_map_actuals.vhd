-- Generic map actuals that name types and subprograms, and the box and default forms of an
-- interface package's generic map.
package keyed is
  generic (type key_t; function less(l, r : key_t) return boolean);
  constant width : natural := 1;
end package keyed;

package keyed_user is
  generic (package k is new work.keyed generic map (<>));
  constant w : natural := k.width;
end package keyed_user;

package int_keyed is new work.keyed generic map (key_t => integer, less => "<");

entity sorter is
  generic (type t; function less(l, r : t) return boolean; n : natural := 1);
end entity sorter;

architecture a of sorter is
begin
end architecture a;

entity top is
end entity top;

architecture rtl of top is
  function lt(l, r : integer) return boolean is
  begin
    return l < r;
  end function lt;
  component sorter is
    generic (type t; function less(l, r : t) return boolean; n : natural := 1);
  end component sorter;
begin
  u1: entity work.sorter generic map (t => integer, less => lt, n => 2);
  u2: entity work.sorter generic map (t => bit_vector(7 downto 0), less => "<");
  u3: sorter generic map (t => character, less => "<");
end architecture rtl;
