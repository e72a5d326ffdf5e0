package dict_pkg is
  generic (type key_t; function hash(k : key_t) return natural; N : natural := 4);
  type t_dict is protected
    procedure set(key : key_t; value : integer);
    impure function get(key : key_t) return integer;
  end protected;
  procedure init(size : natural);
  function slot(k : key_t) return natural;
end package;
package body dict_pkg is
  type t_dict is protected body
    variable last : integer := 0;
    procedure set(key : key_t; value : integer) is
    begin
      last := value;
    end procedure;
    impure function get(key : key_t) return integer is
    begin
      return last;
    end function;
  end protected body;
  procedure init(size : natural) is
  begin
  end procedure;
  function slot(k : key_t) return natural is
  begin
    return hash(k) mod N;
  end function;
end package body;
package funcs is
  function my_hash(k : integer) return natural;
end package;
package body funcs is
  function my_hash(k : integer) return natural is
  begin
    return k;
  end function;
end package body;
package int_dict is new work.dict_pkg generic map (key_t => integer, hash => work.funcs.my_hash);
