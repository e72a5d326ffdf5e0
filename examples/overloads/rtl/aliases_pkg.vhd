library ieee;
use ieee.std_logic_1164.all;

package aliases_pkg is
  type msg_t is record
    id : integer;
  end record;
  subtype event_t is std_logic;
  alias net_t is event_t;
  alias link_t is net_t;
  procedure push(msg : msg_t; value : integer);
  procedure push(msg : msg_t; value : string);
  impure function pop(msg : msg_t) return string;
  alias push_string is push [msg_t, string];
  alias pop_string is pop [msg_t return string];
  alias to_string is work.vectors_pkg.to_string [integer_vector return string];
  type color_t is (red, green);
  alias crimson is red [return color_t];
  procedure put(msg : msg_t; value : ieee.numeric_std.unsigned);
  procedure put(msg : msg_t; value : ieee.numeric_bit.unsigned);
  alias put_bits is put [msg_t, ieee.numeric_bit.unsigned];
  procedure show(value : integer);
  procedure show(value : string);
end package;

package body aliases_pkg is
  procedure push(msg : msg_t; value : integer) is
  begin
  end procedure;
  procedure push(msg : msg_t; value : string) is
  begin
  end procedure;
  impure function pop(msg : msg_t) return string is
  begin
    return "";
  end function;
  procedure put(msg : msg_t; value : ieee.numeric_std.unsigned) is
  begin
  end procedure;
  procedure put(msg : msg_t; value : ieee.numeric_bit.unsigned) is
  begin
  end procedure;
  procedure show(value : integer) is
  begin
  end procedure;
  procedure show(value : string) is
  begin
  end procedure;
end package body;
