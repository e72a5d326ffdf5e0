package vectors_pkg is
  function to_string(v : integer_vector) return string;
end package;

package body vectors_pkg is
  function to_string(v : integer_vector) return string is
  begin
    return "";
  end function;
end package body;
