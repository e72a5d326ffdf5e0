-- Package instantiations among the declarations of a package, a package body, an architecture,
-- a block, a generate body, a process and a subprogram.
package generic_fifo is
  generic (type t; depth : natural := 4);
  constant capacity : natural := depth;
end package generic_fifo;

package users is
  package int_fifo is new work.generic_fifo generic map (t => integer, depth => 8);
  constant c : natural := 1;
end package users;

package body users is
  package bit_fifo is new work.generic_fifo generic map (t => bit);
end package body users;

entity top is
end entity top;

architecture rtl of top is
  package char_fifo is new work.generic_fifo generic map (t => character);
  signal s : bit;
begin
  b: block
    package real_fifo is new work.generic_fifo generic map (t => real, depth => 2);
  begin
  end block b;
  g: for i in 0 to 1 generate
    signal gs : bit;
    package time_fifo is new work.generic_fifo generic map (t => time);
  begin
  end generate g;
  p: process
    package bool_fifo is new work.generic_fifo generic map (t => boolean);
    procedure run is
      package nat_fifo is new work.generic_fifo generic map (t => natural);
    begin
    end procedure run;
  begin
    run;
    wait;
  end process p;
end architecture rtl;
