-- File declarations of several names, and an open kind given by an expression.
use std.textio.all;

entity file_user is
end entity;

architecture rtl of file_user is
begin
  p : process
    constant k : file_open_kind := read_mode;
    file f1, f2 : text;
    file g : text open k is "in.txt";
    file h : text open file_open_kind'val(1) is "out.txt";
    variable l : line;
  begin
    readline(g, l);
    wait;
  end process;
end architecture;
