package comps is
  component tile is
    port (d : in bit);
  end component;
  component other is
    port (d : in bit);
  end component;
end package;

package more is
  component other is
    port (q : in bit);
  end component;
end package;
