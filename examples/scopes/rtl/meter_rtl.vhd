-- The architecture of meter in a file of its own: one process's variable hides the generic.
architecture counting of meter is
  signal count : natural := 0;
begin
  counter : process (tick)
  begin
    if tick = '1' and count < limit then
      count <= capped(count + span);
    end if;
  end process;

  shadow : process (tick)
    variable span : natural := 1;
  begin
    span := span + 1;
  end process;

  level <= count;
end architecture;
