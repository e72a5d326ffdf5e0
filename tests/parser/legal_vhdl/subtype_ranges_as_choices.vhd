-- Subtype indications with a range as the choices of case statements and aggregates.
entity chooser is
end entity;

architecture rtl of chooser is
  constant zeros : bit_vector(0 to 1) := (natural range 0 to 1 => '0');
begin
  process
    variable i : integer := 0;
  begin
    case i is
      when natural range 2 to 3 => null;
      when others => null;
    end case;
    wait;
  end process;
end architecture;
