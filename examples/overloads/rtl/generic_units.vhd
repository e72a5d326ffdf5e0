entity apply_unit is
  generic (type t; function m (x : t) return boolean);
end entity;

architecture rtl of apply_unit is
begin
end architecture;

entity generic_units is
end entity;

architecture rtl of generic_units is
  component apply_comp is
    generic (type t; function m (x : t) return boolean);
  end component;
begin
  u_e : entity work.apply_unit generic map (t => integer, m => work.decide_pkg.f);
  u_c : component apply_comp generic map (t => integer, m => work.decide_pkg.f);
  u_b : entity work.apply_unit generic map (t => bit, m => work.decide_pkg.f);
end architecture;
