entity leaf is
  port (d : in bit);
end entity;

architecture rtl of leaf is
begin
end architecture;

package leafpkg is
  component leaf is
    port (d : in bit);
  end component;
end package;
