-- Namesakes in sibling regions: each process's variable and loop parameter are its own.
entity twins is
  port (clk : in bit; total : out integer);
end entity;

architecture rtl of twins is
  signal n : integer;
begin
  first : process (clk)
    variable n : integer := 0;
  begin
    for i in 0 to 3 loop
      n := n + i;
    end loop;
  end process;

  second : process (clk)
    variable n : integer := 0;
  begin
    for i in 0 to 7 loop
      n := n - i;
    end loop;
    -- n and i here are words of a comment
  end process;

  total <= n;
end architecture;
