configuration uses_cfg of uses is
  for rtl
    for all : uses use entity work.uses(rtl); end for;
  end for;
end configuration uses_cfg;
