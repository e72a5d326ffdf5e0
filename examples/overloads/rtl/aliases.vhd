library ieee;
use ieee.std_logic_1164.all;
use work.aliases_pkg.all;

entity aliases is
  port (net : inout net_t; link : inout link_t; x : in std_ulogic_vector(3 downto 0));
end entity;

architecture sim of aliases is
  signal c : color_t := crimson;
  signal y : std_logic_vector(3 downto 0);
begin
  y <= To_SLV(x);
  process
    variable m : msg_t;
    variable i : integer;
  begin
    push_string(m, "x");
    report pop_string(m);
    report to_string(i);
    report to_string(integer_vector'(1, 2));
    put_bits(m, "01");
    show(pop_string(m));
    report to_bstring(x);
    wait;
  end process;
end architecture;
