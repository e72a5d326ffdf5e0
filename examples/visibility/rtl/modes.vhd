package modes is
  type mode_b is (IDLE, DONE);
  type rec_t is record
    f : integer;
  end record;
end package;
