-- A resolution function before the subtype of a constant, a record element, a parameter, a
-- variable and a generic.
library ieee;
use ieee.std_logic_1164.all;
package resolved_objects is
  constant c : resolved std_ulogic := '0';
  type r is record
    e : resolved std_ulogic;
  end record;
  procedure q (x : resolved std_ulogic; signal s : out std_ulogic);
  function f (constant x : resolved std_ulogic) return std_ulogic;
end package;
package body resolved_objects is
  procedure q (x : resolved std_ulogic; signal s : out std_ulogic) is
    variable v : resolved std_ulogic := x;
  begin
    s <= v;
  end procedure;
  function f (constant x : resolved std_ulogic) return std_ulogic is
  begin
    return x;
  end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
entity resolved_generic is
  generic (g : resolved std_ulogic := '1');
end entity;
