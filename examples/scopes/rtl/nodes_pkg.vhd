package nodes_pkg is
  type node_t;
  type node_ptr is access node_t;
  type node_t is record
    next_node : node_ptr;
    value : integer;
  end record;
  procedure walk(start : inout node_ptr);
end package;
package body nodes_pkg is
  procedure walk(start : inout node_ptr) is
    variable p : node_ptr := start;
  begin
    p := p.next_node;
    p.value := 1;
  end procedure;
end package body;
