-- A component declared in a package, named through it in a configuration specification and an
-- instantiation.
package cp is
  component leaf is end component;
end package;
entity leaf is end;
architecture a of leaf is begin end;
entity top is end;
architecture a of top is
  for all : work.cp.leaf use entity work.leaf(a);
begin
  u: work.cp.leaf;
end;
