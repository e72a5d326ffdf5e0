package twin is
  constant WIDTH : natural := 4;
end package;
