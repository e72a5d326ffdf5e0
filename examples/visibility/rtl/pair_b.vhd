package pair_b is
  constant k : integer := 3;
  type rec_t is record
    g : integer;
    f : integer;
  end record;
end package;
