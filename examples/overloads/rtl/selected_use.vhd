use work.selected_pkg.all;

entity selected_use is
end entity;

architecture sim of selected_use is
  impure function is_up return boolean is
  begin
    return log.peek(1);  -- the overload of the function's result type
  end function;
begin
  process
    variable x : integer;
  begin
    log.report_all("t", 1, true, false);
    log.set_enable(1, 2, true);
    log.set_enable(3, false);
    log.get(1, x);
    x := log.get(2) + 1;
    x := log.count(VOID);
    std.env.stop;
    wait;
  end process;
end architecture;
