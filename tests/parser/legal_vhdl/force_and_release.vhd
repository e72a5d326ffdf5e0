-- Force and release in processes and procedures, after which the statements and units read on.
entity force_tb is end entity;

architecture sim of force_tb is
  signal s : bit;
  signal v : bit_vector(3 downto 0);
  signal n : integer;

  procedure pin(signal t : inout bit) is
  begin
    t <= force '1';
    t <= release;
  end procedure;
begin
  stimulus : process
    variable c : integer := 0;
  begin
    s <= force '1';
    v(0) <= force s;
    v <= force "1010";
    n <= force c + 3;
    wait for 1 ns;
    s <= release;
    v <= release;
    n <= release;
    c := c + 1;
    pin(s);
    wait;
  end process;

  s <= '0';
end architecture;
