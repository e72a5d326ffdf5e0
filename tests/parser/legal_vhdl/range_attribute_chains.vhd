-- Range attributes at the end of attribute chains, as discrete ranges, loop ranges and index
-- constraints, and as the range of a type or an index subtype.
entity range_chains is end entity;
architecture a of range_chains is
  type arr is array (natural range <>) of bit_vector(3 downto 0);
  signal v : arr(0 to 3);
  signal c : bit_vector(v'element'range);
  signal w : arr(v'subtype'range);
  impure function f(x : bit_vector) return arr is begin return v; end function;
begin
  process
    variable n : integer;
  begin
    for i in v'element'range loop n := i; end loop;
    for i in v'subtype'range loop n := i; end loop;
    w <= f(c(c'range))(v'subtype'range);
    wait;
  end process;
end architecture;

package range_types is
  constant k : bit_vector(0 to 7) := (others => '0');
  type t is range k'range;
  type ph is range k'range units u1; u2 = 2 u1; end units;
  type a1 is array (integer range k'range) of bit;
  type t3 is array (0 to 3, 1 to 2) of bit;
  type t4 is range t3'range(1);
  type a2 is array (integer range t3'reverse_range(2)) of bit;
end package;
