-- Namesakes in sibling regions: each process's variable and loop parameter are its own.
entity twins is
  port (clk : in bit; total : out integer);
end entity;

architecture rtl of twins is
  signal n, i : integer;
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

  total <= n + i;
end architecture;

package tally_pkg is
  type tally_t is protected
    impure function sum return integer;
  end protected tally_t;
end package;

package body tally_pkg is
  type tally_t is protected body
    impure function sum return integer is
      variable s : integer := 0;
    begin
      for k in 1 to 4 loop
        s := s + k;
      end loop;
      return s;
    end function;
  end protected body tally_t;
end package body;
