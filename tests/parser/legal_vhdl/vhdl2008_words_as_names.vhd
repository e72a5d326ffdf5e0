-- VHDL-93 code (GHDL accepts it with --std=93) that names things with words VHDL-2008 reserved.
entity words_of_2008 is
  generic (default : integer := 1; parameter : integer := 2);
  port (context, force, release : in bit; protected : out bit);
end entity;

architecture rtl of words_of_2008 is
  signal assume, cover, fairness, property, sequence, strong, restrict : bit;
  signal vmode, vprop, vunit, assume_guarantee, restrict_guarantee : bit;
begin
  protected <= context and force and release;
  assume <= cover or fairness;
  property <= sequence xor strong;
  restrict <= vmode or vprop or vunit;
  process (context)
    variable n : integer;
  begin
    n := default + parameter;
    cover <= not context;
  end process;
end architecture;
