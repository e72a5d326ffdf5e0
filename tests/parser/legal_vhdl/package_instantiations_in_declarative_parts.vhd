-- Package instantiations among the declarations of a package, a package body, an entity, an
-- architecture, a block, a generate body, a process, a subprogram and a protected body, by the
-- generic package's library and name or by its name alone where a use clause makes it visible.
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

use work.generic_fifo;
package by_name is
  package word_fifo is new generic_fifo generic map (t => bit_vector(7 downto 0));
end package by_name;

entity top is
  package flag_fifo is new work.generic_fifo generic map (t => bit);
end entity top;

architecture rtl of top is
  package char_fifo is new work.generic_fifo generic map (t => character);
  signal s : bit;
  type keeper is protected
    procedure keep;
  end protected keeper;
  type keeper is protected body
    package kept_fifo is new work.generic_fifo generic map (t => integer);
    procedure keep is
    begin
    end procedure keep;
  end protected body keeper;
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
