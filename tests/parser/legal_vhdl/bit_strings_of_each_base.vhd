-- Bit strings whose digits are the base's, and other graphic characters, which stand for
-- themselves in a binary, octal or hexadecimal value.
entity bit_strings is end entity;
architecture a of bit_strings is
  constant b0 : bit_vector := B"0101_1010";
  constant o0 : bit_vector := O"17";
  constant x0 : bit_vector := X"fF0";
  constant d0 : bit_vector := 8D"25";
  constant s0 : string := B"01Z0";
  constant s1 : string := O"7Z";
  constant s2 : string := X"ZZ";
  constant s3 : string := UB"0-1";
  constant s4 : string := SX"G";
begin
end architecture;
