package wpkg is
  constant width : integer := 8;
end package;
