-- A vendor's primitives, in a library of their own that the project's configuration does not list.
package prims_pkg is
  component BUFG is
    port (I : in bit; O : out bit);
  end component;
end package;
