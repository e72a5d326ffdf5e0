entity wuser is
end entity;

architecture rtl of wuser is
  constant w2 : integer := work.wpkg.width;
begin
end architecture;
