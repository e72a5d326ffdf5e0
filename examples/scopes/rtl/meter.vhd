-- An entity whose generics, ports and own declarations are used in other files: by its
-- architecture (meter_rtl.vhd) and by the formals of its instantiations (meter_user.vhd).
entity meter is
  generic (span : positive := 4);
  port (tick : in bit; level : out natural);
  constant limit : natural := span * 2;
  function capped (x : natural) return natural is
  begin
    if x > limit then
      return limit;
    end if;
    return x;
  end function;
end entity;

architecture plain of meter is
begin
  level <= limit;
end architecture;
