-- Every construct that ends with a name, repeated in another letter case where the language allows
-- it: extended identifiers only as written, operator symbols in any case.
package \Names Pkg\ is
  function "AND" (a, b : integer) return boolean;
  function Plus (a, b : integer) return integer;
  procedure Nothing;
  type Pair is record
    a, b : integer;
  end record PAIR;
  type Length is range 0 to 1000
    units
      um;
      mm = 1000 um;
    end units length;
  type Counter is protected
    procedure bump;
  end protected COUNTER;
  component Unit_C is
    port (a : in bit);
  end component unit_c;
end package \Names Pkg\;

package body \Names Pkg\ is
  function "and" (a, b : integer) return boolean is
  begin
    return a /= 0 and b /= 0;
  end function "And";
  function Plus (a, b : integer) return integer is
  begin
    return a + b;
  end function PLUS;
  procedure Nothing is
  begin
  end procedure nothing;
  type Counter is protected body
    variable n : integer := 0;
    procedure bump is
    begin
      n := n + 1;
    end procedure Bump;
  end protected body counter;
end package body \Names Pkg\;

context Ctx is
  library ieee;
end context CTX;

entity Top is
begin
  Check : postponed process
  begin
    wait;
  end postponed process CHECK;
end entity TOP;

architecture Rtl of Top is
  constant w : integer := 2;
  signal s : bit_vector(0 to 3);
begin
  Main : process
    variable k : integer;
  begin
    Outer : for i in 0 to 3 loop
      Inner : while k < 3 loop
        k := k + 1;
      end loop inner;
      Plain : loop
        exit;
      end loop PLAIN;
    end loop outer;
    Choose : case k is
      when others => null;
    end case choose;
    Test : if k = 3 then
      null;
    end if TEST;
    wait;
  end process main;
  Blk : block
  begin
  end block BLK;
  Gen : for i in 0 to 3 generate
  begin
    s(i) <= '0';
  end generate gen;
  Alt : if First : w = 1 generate
  begin
  end first;
  elsif Second : w = 2 generate
  end SECOND;
  else Third : generate
  end third;
  end generate alt;
  Sel : case 2 generate
    when One : 1 =>
    end ONE;
    when others =>
    end;
  end generate SEL;
end architecture RTL;

configuration Conf of Top is
  for Rtl
  end for;
end configuration conf;
