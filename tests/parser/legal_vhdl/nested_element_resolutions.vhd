-- Resolution functions of the elements of arrays of arrays, in nested parentheses.
library ieee;
use ieee.std_logic_1164.all;
package resolutions is
  function res(v : std_ulogic_vector) return std_ulogic;
  type rows is array (natural range <>) of std_ulogic_vector;
  subtype resolved_rows is ((res)) rows;
  signal grid : ((res)) rows(0 to 1)(3 downto 0);
end package;
