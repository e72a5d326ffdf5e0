library ieee;
use ieee.std_logic_1164.all;

package field_pkg is
  subtype sl is std_logic;
  subtype slv is std_logic_vector;
  subtype OP_FIELD_C is natural range 15 downto 8;
  function resize(str : string; newSize : integer; pad : character := nul) return string;
  function resize(vector : slv; newSize : integer; pad : sl := '0') return slv;
  function ite(i : boolean; t : string; e : string) return string;
  function ite(i : boolean; t : slv; e : slv) return slv;
  procedure show(v : slv);
  procedure show(v : string);
end package;

package body field_pkg is
  function resize(str : string; newSize : integer; pad : character := nul) return string is
    variable r : string(1 to newSize) := (others => pad);
  begin
    return r;
  end function;
  function resize(vector : slv; newSize : integer; pad : sl := '0') return slv is
    variable r : slv(newSize - 1 downto 0) := (others => pad);
  begin
    return r;
  end function;
  function ite(i : boolean; t : string; e : string) return string is
  begin
    if i then return t; else return e; end if;
  end function;
  function ite(i : boolean; t : slv; e : slv) return slv is
  begin
    if i then return t; else return e; end if;
  end function;
  procedure show(v : slv) is begin end procedure;
  procedure show(v : string) is begin end procedure;
end package body;
