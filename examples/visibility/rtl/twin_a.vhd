-- The larger copy: the configuration's rule takes the smaller file first.
package twin is
  constant WIDTH : natural := 8;
  constant DEPTH : natural := 16;
end package;
