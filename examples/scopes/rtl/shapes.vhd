library ieee;
context ieee.ieee_std_context;

entity shapes is
end entity;

architecture rtl of shapes is
  signal total : ieee.numeric_std.unsigned(3 downto 0);
  component tally_unit is
    generic (depth : natural := 4);
    port (tick : in bit; level : out natural);
  end component;
begin
  inner : block
    type pair_t is record
      first : integer;
      second : integer;
    end record;
    signal both : pair_t := (first => 0, second => 1);
  begin
    both.first <= 2;
  end block;
end architecture;
