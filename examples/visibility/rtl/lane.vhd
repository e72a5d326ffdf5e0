entity lane is
  port (d : in bit);
end entity;

architecture lane of lane is
  signal s : bit;
begin
  s <= d;
end lane;
