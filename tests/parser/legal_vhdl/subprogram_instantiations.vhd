-- Subprogram instantiation declarations of generic functions and procedures.
package generic_ops is
  procedure noop;
end package generic_ops;

package body generic_ops is
  function identity generic (type t) parameter (x : t) return t is
  begin
    return x;
  end function identity;
  procedure copy generic (type t) parameter (a : in t; b : out t) is
  begin
    b := a;
  end procedure copy;
  function identity_int is new identity generic map (t => integer);
  procedure copy_bit is new copy generic map (t => bit);
  procedure noop is
  begin
  end procedure noop;
end package body generic_ops;

entity e is
end entity e;

architecture a of e is
  function id_any generic (type t) parameter (x : t) return t is
  begin
    return x;
  end function id_any;
  function id_bool is new id_any generic map (t => boolean);
begin
  p: process
    function id_char is new id_any generic map (t => character);
  begin
    wait;
  end process p;
end architecture a;
