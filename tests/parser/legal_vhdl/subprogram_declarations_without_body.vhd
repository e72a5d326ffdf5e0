-- Subprogram declarations without a body in a package body, an architecture, a process and a
-- block, each with its body after it.
package decl_only is
end package;

package body decl_only is
  procedure helper(x : integer);
  function twice(x : integer) return integer;
  procedure helper(x : integer) is
  begin
  end procedure;
  function twice(x : integer) return integer is
  begin
    return 2 * x;
  end function;
end package body;

entity decl_user is
end entity;

architecture rtl of decl_user is
  procedure step;
  procedure step is
  begin
  end procedure;
begin
  p : process
    procedure local(y : out integer);
    procedure local(y : out integer) is
    begin
      y := 0;
    end procedure;
    variable v : integer;
  begin
    local(v);
    wait;
  end process;
  b : block
    procedure inner;
    procedure inner is
    begin
    end procedure;
  begin
  end block;
end architecture;
