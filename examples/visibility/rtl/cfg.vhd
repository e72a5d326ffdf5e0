use work.helpers.all;

package cfg is
  constant NAME : string := ite(true, "a", "b");
end package;

package body cfg is
  function ite(c : boolean; a, b : string) return string is
  begin
    if c then
      return b;
    end if;
    return a;
  end function;
  constant OTHER : string := ite(false, "c", "d");
end package body;
