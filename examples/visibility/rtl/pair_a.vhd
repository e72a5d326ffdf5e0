package pair_a is
  constant k : integer := 1;
  constant only_a : integer := 2;
  type rec_t is record
    f : integer;
  end record;
  type mode_a is (IDLE, BUSY);
end package;
