-- Access types whose designated subtype carries a constraint or is named through its package,
-- after which the package reads on.
package access_constraints is
  type extstring_access_t is access string(1 to integer'high);
  type byte_access is access bit_vector(7 downto 0);
  type small_access is access integer range 0 to 7;
  type line_access is access std.textio.line;
  type extstring_access_vector_t is array (natural range <>) of extstring_access_t;
  constant width : natural := 8;
end package;
