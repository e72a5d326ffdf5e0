-- Packages and package bodies declared in an entity, an architecture, a block, a process and a
-- subprogram.
entity host is
  package inner is
    constant k : integer := 1;
  end package inner;
  package body inner is
  end package body inner;
end entity;

architecture rtl of host is
  package local is
    function f return integer;
  end package;
  package body local is
    function f return integer is begin return 1; end function;
  end package body;
begin
  b: block
    package in_block is
      constant c : integer := 2;
    end package;
  begin
  end block;
  process
    package in_process is
      constant c : integer := 3;
    end package;
  begin
    wait;
  end process;
end architecture;

package outer is
  procedure run;
end package;

package body outer is
  procedure run is
    package in_subprogram is
      constant c : integer := 4;
    end package;
  begin
  end procedure;
end package body;
