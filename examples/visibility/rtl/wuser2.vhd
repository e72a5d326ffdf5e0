use work.wpkg.all;

entity wuser2 is
end entity;

architecture rtl of wuser2 is
  constant w3 : integer := width;
begin
end architecture;
