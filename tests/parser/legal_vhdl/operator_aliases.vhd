-- Aliases of operators, named by the operator symbol, with signatures.
library ieee;
use ieee.std_logic_1164.all;
package operators is
  alias "and" is ieee.std_logic_1164."and" [std_ulogic, std_ulogic return ux01];
  alias "+" is std.standard."+" [integer, integer return integer];
  alias either is "or" [bit, bit return bit];
end package;
