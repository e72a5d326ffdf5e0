library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package types_pkg is
  type ctrl_t is (IDLE, RUN, STOP);
  type op_t is (NOP, IDLE, LOAD);
  type level_t is (debug, info, warning);
  type in_r is record
    wr : std_logic;
    addr : unsigned(3 downto 0);
  end record;
  function log2ceil(n : natural) return natural;
  function log2ceil(r : real) return natural;
  function to_sl(b : boolean) return std_logic;
  function to_sl(c : character) return std_logic;
  function to_slv(n : natural; w : positive) return std_logic_vector;
  function ite(c : boolean; a, b : std_logic) return std_logic;
  function ite(c : boolean; a, b : character) return character;
  procedure info(msg : string);
  function max(a, b : integer) return integer;
  function max(a, b : real) return real;
  type store_t is protected
    procedure get(k : integer; v : out integer);
    impure function get(k : integer) return integer;
  end protected;
  type ctrls_t is array (ctrl_t) of natural;
  function dflt return ctrl_t;
  function dflt return op_t;
  function is_idle(st : ctrl_t) return boolean;
  type step_r is record
    st : ctrl_t;
    op : op_t;
  end record;
  type steps_t is array (0 to 1) of step_r;
  function is_set(v : std_ulogic) return boolean;
  function is_set(v : boolean) return boolean;
end package;

package body types_pkg is
  function log2ceil(n : natural) return natural is
  begin
    return n;
  end function;
  function log2ceil(r : real) return natural is
  begin
    return 0;
  end function;
  function to_sl(b : boolean) return std_logic is
  begin
    if b then return '1'; end if;
    return '0';
  end function;
  function to_sl(c : character) return std_logic is
  begin
    return '0';
  end function;
  function to_slv(n : natural; w : positive) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(n, w));
  end function;
  function ite(c : boolean; a, b : std_logic) return std_logic is
  begin
    if c then return a; end if;
    return b;
  end function;
  function ite(c : boolean; a, b : character) return character is
  begin
    if c then return a; end if;
    return b;
  end function;
  procedure info(msg : string) is
  begin
    report msg;
  end procedure;
  function max(a, b : integer) return integer is
  begin
    if a > b then return a; end if;
    return b;
  end function;
  function max(a, b : real) return real is
  begin
    if a > b then return a; end if;
    return b;
  end function;
  type store_t is protected body
    procedure get(k : integer; v : out integer) is
    begin
      v := k;
    end procedure;
    impure function get(k : integer) return integer is
    begin
      return k;
    end function;
  end protected body;
  function dflt return ctrl_t is
  begin
    return RUN;
  end function;
  function dflt return op_t is
  begin
    return NOP;
  end function;
  function is_idle(st : ctrl_t) return boolean is
  begin
    return st = IDLE;
  end function;
  function is_set(v : std_ulogic) return boolean is
  begin
    return v = '1';
  end function;
  function is_set(v : boolean) return boolean is
  begin
    return v;
  end function;
end package body;
