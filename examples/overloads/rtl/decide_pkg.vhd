library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package decide_pkg is
  type a_t is (IDLE, BUSY);
  type b_t is (IDLE, DONE);
  type grid_t is array (0 to 1, 0 to 1) of std_logic;
  procedure fill(signal s : inout unsigned);
  procedure tick;
  function pending return boolean;
  function conv(i : integer) return a_t;
  function conv(i : integer) return b_t;
  function wrap(x : a_t) return integer;
  function wrap(x : b_t) return boolean;
  type counter_t is protected
    procedure bump;
  end protected;
  shared variable hits : counter_t;
  constant WIDTH : natural := 8;
  function f(x : integer) return boolean;
  function f(x : bit) return boolean;
end package;

package body decide_pkg is
  procedure fill(signal s : inout unsigned) is
  begin
    s <= s + 1;
  end procedure;
  procedure tick is
  begin
  end procedure;
  function pending return boolean is
  begin
    return false;
  end function;
  function conv(i : integer) return a_t is
  begin
    return IDLE;
  end function;
  function conv(i : integer) return b_t is
  begin
    return DONE;
  end function;
  function wrap(x : a_t) return integer is
  begin
    return a_t'pos(x);
  end function;
  function wrap(x : b_t) return boolean is
  begin
    return x = DONE;
  end function;
  type counter_t is protected body
    variable n : natural := 0;
    procedure bump is
    begin
      n := n + 1;
    end procedure;
  end protected body;
  function f(x : integer) return boolean is
  begin
    return x > 0;
  end function;
  function f(x : bit) return boolean is
  begin
    return x = '1';
  end function;
end package body;
