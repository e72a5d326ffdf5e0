library ieee;
use ieee.std_logic_1164.all;
use work.types_pkg.all;
use work.regs_pkg.all;

package regs_use is
  procedure apply (c : boolean);
end package;

package body regs_use is
  procedure apply (c : boolean) is
  begin
    reg(0, ite(c, '1', '0'));
  end procedure;
end package body;
