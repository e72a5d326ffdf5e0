package waves is
  type wave is record
    level : integer;
  end record;
  function ">" (w : wave; n : integer) return boolean;
  constant DEF : integer;
  function outer(s : string) return integer;
end package;

package body waves is
  function ">" (w : wave; n : integer) return boolean is
  begin
    return w.level > n;
  end function;
  constant DEF : integer := 5;
  constant DEF2 : integer := DEF + 1;

  function outer(s : string) return integer is
    variable total : integer := 0;
    procedure inner(p : integer) is
    begin
      if s(p) = 'a' then
        total := total + 1;
      end if;
    end procedure;
  begin
    for i in s'range loop
      inner(i);
    end loop;
    return total;
  end function;
end package body;
