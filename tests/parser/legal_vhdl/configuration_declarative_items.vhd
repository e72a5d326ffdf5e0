-- Attribute specifications beside the use clauses of a configuration.
package marks is
  attribute version : integer;
end package;

entity device is
end entity;

architecture rtl of device is
begin
end architecture;

configuration device_cfg of device is
  use work.marks.all;
  attribute version of device_cfg : configuration is 2;
  for rtl
  end for;
end configuration;
