library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

library work;
use work.blinky_pkg.all;

-- Fades an LED up and down: a slow counter steps the duty cycle of a PWM output.
entity blinky_top is
  port (
    clk : in  std_logic;
    rst : in  std_logic;
    led : out std_logic
  );
end entity blinky_top;

architecture rtl of blinky_top is
  signal step : std_logic;
  signal duty : duty_t := (others => '0');
begin
  stepper : entity work.counter
    generic map (PERIOD => cycles_per_period(CLOCK_HZ, BLINK_HZ * 256))
    port map (clk => clk, rst => rst, tick => step);

  fade : process (clk)
  begin
    if rising_edge(clk) then
      if step = '1' then
        duty <= duty + 1;
      end if;
    end if;
  end process fade;

  dimmer : entity work.pwm
    port map (clk => clk, duty => duty, pwm_out => led);
end architecture rtl;
