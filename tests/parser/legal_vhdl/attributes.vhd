-- Attribute declarations in a process and a subprogram; "others" and "all" in attribute
-- specifications.
entity attribute_user is
end entity;

architecture rtl of attribute_user is
  signal a, b : bit;
  attribute keep : boolean;
  attribute keep of a : signal is true;
  attribute keep of others : signal is false;
  constant c1, c2 : integer := 0;
  attribute weight : natural;
  attribute weight of all : constant is 1;
begin
  p : process
    attribute mark : string;
    variable v : integer;
    attribute mark of v : variable is "v";
    procedure q is
      attribute depth : natural;
    begin
    end procedure;
  begin
    wait;
  end process;
end architecture;
