library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.types_pkg.all;

entity uses is
  port (x : in std_logic_vector(7 downto 0); a, b : in std_logic; y : out integer);
end entity;

architecture rtl of uses is
  constant N : natural := 4;
  constant P : string := "ab";
  signal s : ctrl_t := IDLE;
  signal o : op_t := IDLE;
  signal u : unsigned(7 downto 0);
  signal v : signed(7 downto 0);
  signal w : std_logic_vector(3 downto 0);
  signal wr : std_logic;
  signal ri : in_r := (wr => '0', addr => (others => '0'));
  constant lv : level_t := info;
  component uses is
    port (x : in std_logic_vector(7 downto 0); a, b : in std_logic; y : out integer);
  end component uses;
  signal c : ctrls_t;
  constant st0 : step_r := (IDLE, NOP);
  constant prog : steps_t := (0 => (IDLE, NOP), 1 => (RUN, LOAD));
  function first_state return ctrl_t is begin return IDLE; end function;
  function next_state return ctrl_t is begin return dflt; end function;
  function is_run(st : ctrl_t := IDLE) return boolean is begin return st = RUN; end function;
  type char_file is file of character;
  type str_file is file of string;
begin
  y <= to_integer(unsigned(x));
  u <= to_unsigned(N, u'length);
  v <= to_signed(N, v'length);
  u <= resize(u, u'length);
  w <= to_slv(log2ceil(N + 1), w'length);
  w <= To_SLV(N, w'length) when s = IDLE else (others => wr);
  w(0) <= to_sl(a = b and b = '1');
  w(1) <= ite(a = '1', '1', '0') xor a;
  process
    variable l : line;
    variable d : store_t;
    variable sv : step_r;
    file tf : text;
    file cf : char_file;
    file sf : str_file;
    variable ch : character;
    variable str : string(1 to 4);
    variable len : natural;
    variable b_ok : boolean;
  begin
    y <= d.get(1) + 1;
    y <= work.types_pkg.max(N - 1, 0);
    write(l, P & "x");
    write(l, string'("y"));
    info("done");
    y <= max(N - 1, 0);
    y <= max(a => N - 1, b => 0);
    sv.st := IDLE; -- an element's type
    if is_set(a ?= b) then
      report "set";
    end if;
    y <= c(IDLE);
    if is_idle(IDLE) then
      report "idle";
    end if;
    if is_idle(dflt) then
      report "idle";
    end if;
    y <= minimum(N, 3);
    report to_string(N) & to_string(a);
    deallocate(l);
    file_close(tf);
    read(cf, ch);
    read(sf, str, len);
    read(l, ch);
    read(tf, str, len);
    read(l, str, b_ok);
    wait;
  end process;
end architecture;
