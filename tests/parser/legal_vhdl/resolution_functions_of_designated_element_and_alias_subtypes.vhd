-- A resolution function before an access type's designated subtype, an array's element subtype
-- (plain and selected, with a constraint) and an object alias's subtype.
library ieee;
use ieee.std_logic_1164.all;
package resolved_subtypes is
  type a is access resolved std_ulogic;
  type pa is access ieee.std_logic_1164.resolved std_ulogic range 'U' to 'Z';
  type arr is array (0 to 1) of resolved std_ulogic;
  type arrv is array (natural range <>) of resolved std_ulogic range '0' to '1';
  signal x : std_ulogic;
  alias al : resolved std_ulogic is x;
end package;
