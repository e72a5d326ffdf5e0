-- A generic map after the generic clause of a package's header.
package tuned is
  generic (n : integer := 1);
  generic map (n => 2);
  constant k : integer := n;
end package;
