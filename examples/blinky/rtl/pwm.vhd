library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

library work;
use work.blinky_pkg.all;

-- A free-running pulse-width modulator: `pwm_out` is high for `duty` of every 256 cycles.
entity pwm is
  port (
    clk     : in  std_logic;
    duty    : in  duty_t;
    pwm_out : out std_logic
  );
end entity pwm;

architecture rtl of pwm is
  signal phase : duty_t := (others => '0');
begin
  phase_counter : process (clk)
  begin
    if rising_edge(clk) then
      phase <= phase + 1;
    end if;
  end process phase_counter;

  pwm_out <= '1' when phase < duty else '0';
end architecture rtl;
