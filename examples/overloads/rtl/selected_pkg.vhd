use std.textio.all;

package selected_pkg is
  type void_t is (VOID);
  type void_cfg_t is (VOID);
  type counts_t is array (0 to 2) of integer;
  type node_t;
  type node_ptr_t is access node_t;
  type node_t is record
    parent : integer;
    counts : counts_t;
    name : line;
    next_node : node_ptr_t;
  end record;
  type node_ptrs_t is array (natural range <>) of node_ptr_t;
  type node_table_t is access node_ptrs_t;
  type log_t is protected
    procedure report_all(name : string; count : integer);
    procedure report_all(name : string := ""; id : integer := 0; all_ids : boolean := false;
                         zero : boolean := true);
    procedure set_enable(level : integer; enable : boolean);
    procedure set_enable(id : integer; level : integer; enable : boolean; descend : boolean := true);
    procedure get(k : integer; v : out integer);
    impure function get(k : integer) return integer;
    impure function parent_of(id : integer) return integer;
    impure function peek(id : integer) return integer;
    impure function peek(id : integer) return boolean;
    impure function count(v : void_t) return integer;
  end protected;
  shared variable log : log_t;
end package;

package body selected_pkg is
  type log_t is protected body
    variable table : node_table_t;
    variable parent : integer;
    variable name : integer;
    procedure report_all(name : string; count : integer) is
    begin
    end procedure;
    procedure report_all(name : string := ""; id : integer := 0; all_ids : boolean := false;
                         zero : boolean := true) is
    begin
    end procedure;
    procedure set_enable(level : integer; enable : boolean) is
    begin
    end procedure;
    procedure set_enable(id : integer; level : integer; enable : boolean; descend : boolean := true) is
    begin
      table(id).counts(level) := 0;
      table(id).next_node.all.parent := level;
      table.all(id).parent := id;
    end procedure;
    procedure get(k : integer; v : out integer) is begin v := k; end procedure;
    impure function get(k : integer) return integer is begin return k; end function;
    impure function parent_of(id : integer) return integer is
    begin
      if table(id).name.all = "top" then
        return table(id).parent;
      end if;
      return table(id).next_node.parent;
    end function;
    impure function peek(id : integer) return integer is begin return id; end function;
    impure function peek(id : integer) return boolean is begin return id > 0; end function;
    impure function count(v : void_t) return integer is begin return 0; end function;
  end protected body log_t;
  procedure first_parent(variable nodes : inout node_ptrs_t; p : out integer) is
    alias some_nodes : node_ptrs_t(nodes'range) is nodes;
  begin
    p := some_nodes(nodes'low).parent;
  end procedure;
end package body;
