-- A sign before "abs", "not" and a reduction operator.
library ieee;
use ieee.std_logic_1164.all, ieee.numeric_std.all;
package signed_terms is
  constant a : integer := -abs(-3);
  constant b : integer := + abs 3;
  constant d : integer := 2 - abs a;
  constant e : boolean := - abs a = 3;
  constant s : signed(3 downto 0) := "0011";
  constant t : signed(3 downto 0) := - not s;
  constant u : signed(3 downto 0) := -abs s;
end package;
