library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- Counts clock cycles and pulses `tick` once every `PERIOD` cycles.
entity counter is
  generic (
    PERIOD : positive := 10
  );
  port (
    clk   : in  std_logic;
    rst   : in  std_logic;
    tick  : out std_logic
  );
end entity counter;

architecture rtl of counter is
  signal count : natural range 0 to PERIOD - 1 := 0;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      tick <= '0';
      if rst = '1' then
        count <= 0;
      elsif count = PERIOD - 1 then
        count <= 0;
        tick  <= '1';
      else
        count <= count + 1;
      end if;
    end if;
  end process;
end architecture rtl;
