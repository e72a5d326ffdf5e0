package apply_pkg is
  generic (type t; function m(x : t) return boolean);
  function run(x : t) return boolean;
end package;

package body apply_pkg is
  function run(x : t) return boolean is
  begin
    return m(x);
  end function;
end package body;
