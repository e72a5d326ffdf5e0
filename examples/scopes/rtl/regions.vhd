use work.counters_pkg.all;

entity regions is
  port (clk : in bit);
end entity;

architecture rtl of regions is
  signal width_s : integer := WIDTH;
begin
  blk : block
    signal bs : bit;
  begin
    bs <= clk;
  end block;

  gen : for k in 0 to 3 generate
    signal fs : bit;
  begin
    fs <= clk;
    inner : if k > 1 generate
      signal deep : bit;
    begin
      deep <= fs;
    end generate;
  end generate;

  sel : if WIDTH > 4 generate
    signal wide : bit;
  begin
    wide <= clk;
  else generate
    signal narrow : bit;
  begin
    narrow <= clk;
  end generate;

  p : process (clk)
    variable spare : integer;
    impure function pick(x : integer) return integer is
    begin
      return x + spare;
    end function;
  begin
    spare := pick(width_s) mod integer'high;
  end process;

  q : process
    variable spare_out : integer;
  begin
    spare_out := work.unused_pkg.spare;
    wait;
  end process;

  r : process
    use work.unused_pkg.all;
    variable got : integer;
  begin
    got := spare + 1;
    wait;
  end process;
end architecture;
