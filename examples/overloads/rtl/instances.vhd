use work.funcs.all;
entity instances is
end entity;
architecture rtl of instances is
  package arch_dict is new work.dict_pkg generic map (key_t => integer, hash => my_hash, N => 8);
  shared variable shared_d : arch_dict.t_dict;
begin
  process
    package sv_dict is new work.dict_pkg generic map (key_t => integer, hash => my_hash);
    variable d : sv_dict.t_dict;
    variable lib_d : work.int_dict.t_dict;
    variable x : integer;
  begin
    sv_dict.init(4);
    d.set(1, 2);
    d.set(key => 3, value => 4);
    x := d.get(1) + arch_dict.slot(3);
    shared_d.set(value => 5, key => 6);
    lib_d.set(1, x);
    work.int_dict.init(2);
    wait;
  end process;
end architecture;
