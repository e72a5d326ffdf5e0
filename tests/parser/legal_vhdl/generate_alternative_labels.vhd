-- Alternative labels of case and if generate statements, each with or without its own "end",
-- and generate bodies closed by "end;".
entity widths is
  generic (w : natural := 8);
end entity;

architecture rtl of widths is
  signal s : bit;
begin
  g1: case w generate
    when w8: 8 =>
      s <= '1';
    end w8;
    when w16: 16 | 32 =>
    when others =>
  end generate g1;
  g2: if c1: w = 8 generate
    s <= '0';
  end c1;
  elsif c2: w = 16 generate
  end c2;
  else c3: generate
  end c3;
  end generate g2;
  g3: if w > 2 generate
    signal t : bit;
  begin
    t <= s;
  end;
  end generate;
  g4: for i in 0 to 1 generate
  begin
  end;
  end generate;
end architecture;
