library ieee;
use ieee.std_logic_1164.all;

-- Runs the top level for a few thousand cycles.
entity blinky_tb is
end entity blinky_tb;

architecture sim of blinky_tb is
  constant HALF_PERIOD : time := 5 ns;
  signal clk  : std_logic := '0';
  signal rst  : std_logic := '1';
  signal led  : std_logic;
  signal done : boolean := false;
begin
  clk <= not clk after HALF_PERIOD when not done else clk;

  dut : entity work.blinky_top
    port map (clk => clk, rst => rst, led => led);

  stimulus : process
  begin
    wait for 4 * HALF_PERIOD;
    rst <= '0';
    wait for 5000 * HALF_PERIOD;
    done <= true;
    wait;
  end process stimulus;
end architecture sim;
