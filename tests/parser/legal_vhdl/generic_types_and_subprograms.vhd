-- Generic types and generic subprograms in the generic lists of packages, entities, components,
-- blocks and subprogram headers.
package sorting is
  generic (
    type element_t;
    function less(l, r : element_t) return boolean;
    impure function image(x : element_t) return string;
    pure function "="(l, r : element_t) return boolean;
    procedure show(x : element_t);
    procedure tick;
    function zero return element_t;
    size : natural := 8);
  function max_of(a, b : element_t) return element_t;
end package sorting;

package helpers is
  procedure noop;
end package helpers;

package body helpers is
  function twice generic (type t) parameter (x : t) return t is
  begin
    return x;
  end function twice;
  procedure swap generic (type t) parameter (a, b : inout t) is
  begin
    b := a;
  end procedure swap;
  function apply generic (type t; function f(x : t) return t) (x : t) return t is
  begin
    return x;
  end function apply;
  procedure noop is
  begin
  end procedure noop;
end package body helpers;

entity holder is
  generic (type t; function less(l, r : t) return boolean; n : natural := 1);
  port (clk : in bit);
end entity holder;

architecture rtl of holder is
  component cell is
    generic (type ct; procedure show(x : ct));
  end component cell;
  signal count : natural;
begin
  b: block
    generic (type bt; constant width : natural);
    generic map (bt => integer, width => 4);
  begin
  end block b;
end architecture rtl;
