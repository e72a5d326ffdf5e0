package fileio is
  type T_KIND is (K_READ, K_WRITE);
  function kind_of(n : integer) return T_KIND;
end package;
