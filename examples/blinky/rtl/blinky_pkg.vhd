library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- Constants and helpers shared by the blinky design.
package blinky_pkg is
  constant CLOCK_HZ   : natural := 12_000_000;
  constant BLINK_HZ   : natural := 2;
  constant PWM_WIDTH  : natural := 8;

  subtype duty_t is unsigned(PWM_WIDTH - 1 downto 0);

  -- Number of clock cycles in one period of the given frequency.
  function cycles_per_period(clock_rate : natural; target_rate : natural) return natural;
end package blinky_pkg;

package body blinky_pkg is
  function cycles_per_period(clock_rate : natural; target_rate : natural) return natural is
  begin
    return clock_rate / target_rate;
  end function cycles_per_period;
end package body blinky_pkg;
