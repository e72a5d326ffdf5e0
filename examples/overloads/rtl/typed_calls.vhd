library ieee;
use ieee.std_logic_1164.all;

package items_a is
  type item_t is record
    n : integer;
  end record;
  alias ptr_t is item_t;
  function to_integer(value : ptr_t) return integer;
end package;

package body items_a is
  function to_integer(value : ptr_t) return integer is
  begin
    return value.n;
  end function;
end package body;

package items_b is
  type item_t is record
    n : integer;
  end record;
  alias ptr_t is item_t;
  function to_integer(value : ptr_t) return integer;
  impure function new_item return ptr_t;
end package;

package body items_b is
  function to_integer(value : ptr_t) return integer is
  begin
    return value.n + 1;
  end function;
  impure function new_item return ptr_t is
  begin
    return (n => 0);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package typed_pkg is
  type named_t is record
    name : line;
  end record;
  type named_ptr is access named_t;
  type named_arr is array (natural range <>) of named_ptr;
  type named_arr_ptr is access named_arr;
  type file_id_t is record
    id : integer;
  end record;
  procedure file_close(file_id : file_id_t);
  function pick(c : boolean; a, b : string) return string;
  function pick(c : boolean; a, b : std_logic_vector) return std_logic_vector;
  type names_t is protected
    impure function get_name return string;
  end protected;
end package;

package body typed_pkg is
  procedure file_close(file_id : file_id_t) is
  begin
  end procedure;
  function pick(c : boolean; a, b : string) return string is
  begin
    if c then return a; end if;
    return b;
  end function;
  function pick(c : boolean; a, b : std_logic_vector) return std_logic_vector is
  begin
    if c then return a; end if;
    return b;
  end function;
  type names_t is protected body
    impure function get_name return string is
    begin
      return "n";
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.numeric_std_unsigned.all;
use std.textio.all;
use work.items_a.all;
use work.items_b.all;
use work.typed_pkg.all;

entity typed_calls is
end entity;

architecture rtl of typed_calls is
  shared variable names : names_t;
begin
  process
    variable l : line;
    variable n : integer;
    variable ptrs : named_arr_ptr;
    variable b : work.items_b.item_t;
    variable s : std_logic_vector(3 downto 0);
    alias low_s : std_logic_vector(1 downto 0) is s(1 downto 0);
    file f : text;
  begin
    write(l, "n = " & to_string(n));            -- the result of a type's own to_string
    write(l, ptrs(0).name.all & ' ');           -- an access value indexed, then dereferenced
    write(l, "" & LF);                          -- a character joined decides the array
    write(l, names.get_name);                   -- a protected object's function
    n := to_integer(b);                         -- one signature in two packages
    n := to_integer(new_item);
    n := to_integer(low_s);                     -- an object's alias of a std_logic_vector
    report pick(true, "abc", "");               -- characters that no std_ulogic holds
    file_close(f);                              -- a file object's own file_close
    wait;
  end process;
end architecture;
