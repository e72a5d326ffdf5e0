library ieee;
use ieee.std_logic_1164.all;

-- Sends one byte, least significant bit first, framed by a start and a stop bit.
-- This file holds a deliberate syntax error for the lint example: a missing `;`.
entity uart_tx is
  port (
    clk   : in  std_logic;
    start : in  std_logic;
    data  : in  std_logic_vector(7 downto 0);
    tx    : out std_logic;
    busy  : out std_logic
  );
end entity uart_tx;

architecture rtl of uart_tx is
  signal shifter : std_logic_vector(9 downto 0) := (others => '1');
  signal bits_left : natural range 0 to 10 := 0;
begin
  tx   <= shifter(0);
  busy <= '1' when bits_left /= 0 else '0';

  send : process (clk)
  begin
    if rising_edge(clk) then
      if bits_left = 0 and start = '1' then
        shifter   <= '1' & data & '0';
        bits_left <= 10
      elsif bits_left /= 0 then
        shifter   <= '1' & shifter(9 downto 1);
        bits_left <= bits_left - 1;
      end if;
    end if;
  end process send;
end architecture rtl;
