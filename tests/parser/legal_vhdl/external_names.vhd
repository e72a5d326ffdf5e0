-- External names of each class, with absolute, relative and package pathnames, spaced or not,
-- and subtype indications with a resolution function, an element resolution or a constraint.
package p is
  function resolved (s : bit_vector) return bit;
  signal v : integer;
end package;
package body p is
  function resolved (s : bit_vector) return bit is
  begin
    return s(0);
  end function;
end package body;
use work.p.all;
entity e is end entity;
architecture a of e is
  alias s0 is <<signal .e.x : bit>>;
  alias s1 is << signal .e.x : bit >>;
  alias s2 is <<signal . e . x:bit>>;
  alias c0 is <<constant ^.^.u.k : integer>>;
  alias c1 is <<constant ^ . k : integer range 0 to 7>>;
  alias v0 is <<variable @work.p.v : integer>>;
  alias v1 is <<variable @ work . p . v : integer range 0 to 7 >>;
  alias r0 is <<signal e.x : resolved bit>>;
  alias r1 is <<signal x : (resolved) bit_vector>>;
  alias b0 is <<signal .e.b : bit_vector(0 to 3)>>;
begin
end architecture;
