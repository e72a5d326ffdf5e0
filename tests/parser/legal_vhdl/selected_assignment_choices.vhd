-- The choices of a selected signal assignment are those of a case alternative: several joined by
-- "|", ranges, and "others".
entity decoder is
  port (sel : in bit_vector(1 downto 0); n : in integer range 0 to 15; y, z : out bit);
end entity decoder;

architecture rtl of decoder is
begin
  with sel select y <= '1' when "00" | "01", '0' when others;
  with n select z <= '1' when 0 to 3 | 8, '0' when 4 downto 4, '1' when others;
end architecture rtl;
