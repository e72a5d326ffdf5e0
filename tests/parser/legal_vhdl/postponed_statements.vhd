-- Postponed processes, assertions, procedure calls and signal assignments, with and without
-- labels, in an entity's statements and in an architecture.
entity late is
  port (a : in bit; b : out bit);
  procedure check(signal s : in bit) is
  begin
  end procedure;
begin
  postponed assert a = '1' report "a low";
  postponed check(a);
  l0: postponed check(a);
  postponed process (a) begin end postponed process;
end entity;

architecture rtl of late is
begin
  postponed process (a) begin end postponed process;
  l1: postponed process begin wait; end process l1;
  postponed assert a = '1';
  l2: postponed assert a = '1' report "a low" severity note;
  postponed b <= a;
  l3: postponed b <= a when a = '1' else '0';
  postponed with a select b <= '1' when '1', '0' when others;
  postponed check(a);
  l4: postponed check(s => a);
end architecture;
