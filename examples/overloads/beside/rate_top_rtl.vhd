architecture rtl of rate_top is
begin
  done <= tick;
end architecture;
