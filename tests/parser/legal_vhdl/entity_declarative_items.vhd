-- A disconnection specification and a shared variable among the declarations of an entity.
package resolving is
  function first(x : bit_vector) return bit;
  subtype resolved_bit is first bit;
  type counter is protected
    procedure add;
  end protected;
end package;

package body resolving is
  function first(x : bit_vector) return bit is begin return x(x'low); end function;
  type counter is protected body
    procedure add is begin end procedure;
  end protected body;
end package body;

use work.resolving.all;
entity guarded_host is
  signal s : resolved_bit bus;
  disconnect s : resolved_bit after 1 ns;
  shared variable count : counter;
  constant k : integer := 1;
end entity;
