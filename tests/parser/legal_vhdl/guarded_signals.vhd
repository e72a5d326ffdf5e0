-- Signal kinds "bus" and "register" after a resolved subtype, and disconnection specifications.
package guards is
  function resolve(v : bit_vector) return bit;
  subtype rbit is resolve bit;
  signal shared_bus : rbit bus;
  disconnect shared_bus : rbit after 1 ns;
end package;

package body guards is
  function resolve(v : bit_vector) return bit is
  begin
    return v(v'low);
  end function;
end package body;

use work.guards.all;

entity guarded_user is
end entity;

architecture rtl of guarded_user is
  signal r : resolve bit register;
  signal s, t : rbit bus;
  disconnect r : bit after 2 ns;
  disconnect others : rbit after 3 ns;
  signal after_them : bit;
begin
end architecture;
