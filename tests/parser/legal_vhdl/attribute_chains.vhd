-- Attributes named by reserved words ("subtype") and chained after others, and the attribute of
-- one of several overloaded subprograms named by its signature.
package chains is
  type arr is array (natural range <>) of bit_vector(3 downto 0);
  subtype pair is arr(0 to 1);
  signal x : pair;
  signal y : x'subtype;
  constant k : integer := x'subtype'length;
  constant l : integer := x'element'length;
  subtype el is x'element;
end package;

entity overloads is
  attribute cost : integer;
end entity;

architecture rtl of overloads is
  function f(i : integer) return bit is begin return '0'; end function;
  function f(b : bit) return bit is begin return b; end function;
  attribute cost of f [integer return bit] : function is 2;
  constant c : integer := f[integer return bit]'cost;
begin
end architecture;
