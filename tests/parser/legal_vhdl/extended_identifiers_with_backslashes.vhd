-- Extended identifiers holding a backslash, written twice.
entity \odd\\name\ is
  port (\in\\out\ : in bit := '0');
end entity \odd\\name\;

architecture rtl of \odd\\name\ is
  signal \a\\b\, \c d\ : bit;
  alias \e\\f\ is \a\\b\;
begin
  \c d\ <= \in\\out\;
end architecture;
