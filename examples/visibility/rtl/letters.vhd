package letters is
  type ab_t is ('a', 'b');
  type ax_t is ('a', 'x');
  constant k : integer := 4;
end package;
