-- Group templates and group declarations in every declarative region that may hold them, and an
-- attribute of a group.
package group_kinds is
  group signal_pair is (signal, signal);
  group any_signals is (signal <>);
  group of_groups is (group <>);
end package;

package body group_kinds is
  constant k : integer := 1;
  group constants is (constant <>);
  group ks : constants (k);
end package body;

entity grouped is
  group labels is (label <>);
end entity;

architecture rtl of grouped is
  signal x, y : bit;
  group two is (signal, signal);
  group xy : two (x, y);
  group ls : labels (l1);
  attribute note : string;
  attribute note of xy : group is "pair";
begin
  l1: process
    variable v, w : integer;
    group variables is (variable, variable);
    group vw : variables (v, w);
  begin
    wait;
  end process;
  b: block
    group in_block is (signal <>);
    group bx : in_block (x);
  begin
  end block;
end architecture;

package methods is
  procedure step;
end package;

package body methods is
  procedure step is
    variable v : integer;
    group one is (variable);
    group gv : one (v);
  begin
  end procedure;
end package body;
