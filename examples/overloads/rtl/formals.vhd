-- Named formals and aggregate choices beside namesakes: another record's elements, an object.
package formals_pkg is
  type box_t is record
    lo : integer;
    hi : integer;
  end record;
  type pair_t is record
    lo : integer;
    hi : integer;
  end record;
  type pairs_t is array (0 to 3) of pair_t;
  type holder_t is record
    ps : pairs_t;
  end record;
  type pair_ptr is access pair_t;
  type pairs_ptr is access pairs_t;
  function mk(lo, hi : integer) return pair_t;
  function wrap(p : pair_t) return integer;
  type tag_t is record
    id : integer;
  end record;
  function encode(t : tag_t) return string;
  function encode(p : pair_t) return integer;
  function pick(id : integer) return integer;
  function pick(id : integer) return pair_t;
  function first_pair return pair_t;
  procedure put(p : pair_t; v : integer);
  procedure put(p : pair_t; v : bit);
end package;

package body formals_pkg is
  function make(first, last : integer) return pair_t is
  begin
    return (lo => first, hi => last);
  end function;
  function mk(lo, hi : integer) return pair_t is
  begin
    return make(first => lo, last => hi);
  end function;
  function wrap(p : pair_t) return integer is
    variable h : holder_t;
    variable a : pair_ptr;
    variable lo : integer;
    variable pp : pairs_ptr;
  begin
    h.ps(1) := (lo => 1, hi => 2);
    a := new pair_t'(lo => 3, hi => 4);
    lo := wrap(pair_t'(lo => 5, hi => 6));
    lo := encode((lo => 9, hi => 10));
    lo := pp.all(1).hi;
    pp(2) := (lo => 11, hi => 12);
    return wrap((lo => 7, hi => 8));
  end function;
  function encode(t : tag_t) return string is
  begin
    return "";
  end function;
  function encode(p : pair_t) return integer is
  begin
    return p.lo;
  end function;
  function pick(id : integer) return integer is
  begin
    return id;
  end function;
  function pick(id : integer) return pair_t is
  begin
    return (id, id);
  end function;
  procedure put(p : pair_t; v : integer) is
  begin
  end procedure;
  procedure put(p : pair_t; v : bit) is
  begin
  end procedure;
  function first_pair return pair_t is
  begin
    put(p.lo => 1, p.hi => 2, v => '1');
    return pick(id => 0);
  end function;
end package body;

entity dff is
  generic (width : positive := 8);
  port (clk : in bit; d : in bit_vector(width - 1 downto 0));
end entity;
architecture rtl of dff is
begin
end architecture;

entity gen_top is
  generic (sel : integer := 0);
end entity;
architecture a of gen_top is
  constant width : positive := 4;
  signal clk : bit;
  signal d : bit_vector(3 downto 0);
begin
  g : if sel = 0 generate
    u0 : entity work.dff generic map (width => width) port map (clk => clk, d => d);
  elsif sel = 1 generate
    u1 : entity work.dff(rtl) generic map (width => width) port map (clk => clk, d => d);
  else generate
    u2 : entity work.dff port map (clk => clk, d => d);
  end generate;
end architecture;
