-- A selected target with white space after its dot, or before it.
entity spaced_targets is
end entity;
architecture a of spaced_targets is
  type pair is record
    b : bit;
    c : bit_vector(0 to 1);
  end record;
  signal s : pair;
begin
  process
    variable v : pair;
  begin
    v. b := '1';
    v .c(0) := '0';
    v.
      c(1) := '1';
    s. b <= v. b;
    wait;
  end process;
end architecture;
