-- PSL directives whose property stands in parentheses, beside a VHDL assertion that begins with one.
entity psl_directives is end entity;

architecture a of psl_directives is
  signal clk, a, b : bit;
  default clock is clk'event and clk = '1';
begin
  assert (always a -> next b);
  assert (a = b) report "vhdl";
end architecture;
