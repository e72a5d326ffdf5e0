package sel_b is
  constant k : integer := 3;
end package;
