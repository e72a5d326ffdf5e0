-- A protected type and its body, in a package and in a process, and shared variables of it.
package counters is
  type counter_t is protected
    procedure add(n : integer);
    impure function value return integer;
  end protected counter_t;
  shared variable global_count : counter_t;
end package;

package body counters is
  type counter_t is protected body
    variable count : integer := 0;
    procedure add(n : integer) is
    begin
      count := count + n;
    end procedure;
    impure function value return integer is
    begin
      return count;
    end function;
  end protected body counter_t;
  shared variable body_count : counter_t;
end package body;

entity counter_user is
end entity;

architecture sim of counter_user is
  type local_t is protected
    procedure reset;
  end protected;
  type local_t is protected body
    variable n : natural;
    procedure reset is
    begin
      n := 0;
    end procedure;
  end protected body;
  shared variable local : local_t;
  signal done : boolean;
begin
end architecture;
