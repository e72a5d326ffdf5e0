package fileio is
  type T_KIND is (K_OPEN, K_CLOSE);
  function kind_of(n : integer) return T_KIND;
end package;

package body fileio is
  function kind_of(n : integer) return T_KIND is
    variable k : T_KIND := K_OPEN;
  begin
    return k;
  end function;
end package body;

use work.fileio.all;

entity fileio_user is
end entity;

architecture rtl of fileio_user is
  signal k : T_KIND;
begin
end architecture;
