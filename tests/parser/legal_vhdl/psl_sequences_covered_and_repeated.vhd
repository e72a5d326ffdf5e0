-- PSL sequences inside braces (conditions, nested and repeated sequences, repetitions alone,
-- clocks) and covers of a named sequence.
entity psl_sequences is end entity;
architecture a of psl_sequences is
  signal clk, a, b, c : bit;
begin
  default clock is rising_edge(clk);
  sequence sq is {a; b};
  cover sq;
  c1: cover sq;
  c2: cover sq report "seen";
  cover {sq; a};
  assert always {a; (b)};
  assert always {a[->2]; b[=1 to 2]; c[->]};
  assert always {a; b}[*2];
  assert always {a; b}[+];
  assert always {a; {b; c}[*]};
  assert always {a within b};
  assert always {a; [*]; b};
  assert always {a or b; c};
  assert always {a: b && c | a};
  assert always {a; b[*2 to inf]};
  assert always {a} |=> {b};
  assert always {a; b} |-> c;
  assert always {a; b} abort c;
  assert always {a; b} @ rising_edge(clk);
  assert always {a; sq};
end architecture;
