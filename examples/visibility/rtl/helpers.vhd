package helpers is
  function ite(c : boolean; a, b : string) return string;
end package;

package body helpers is
  function ite(c : boolean; a, b : string) return string is
  begin
    if c then
      return a;
    end if;
    return b;
  end function;
end package body;
