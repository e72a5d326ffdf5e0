-- PSL declarations among the concurrent statements, and directives that use them.
entity psl_declarations is end entity;

architecture a of psl_declarations is
  signal clk, a, b, c : bit;
begin
  default clock is rising_edge(clk);
  sequence s0 is {{a ; b[=1] ; a}[+] ; b ; a};
  sequence s1 is {a; b[*2 to 3]; c[->]};
  property p0 is always (a -> next b);
  assert always {s0} |=> {c};
  assert always s1 |-> (next_e[1 to 3](b)) report "late" severity error;
  assert always (a and b -> next (not c));
  assert never {a; [*]; b};
  checked: assert always a -> b until c;
  cover {a; b[*]; c};
  assume always (a -> eventually! b);
  restrict {a; b; c[*]};
  assert p0;
  assert always (a -> b) @rising_edge(clk);
end architecture;
