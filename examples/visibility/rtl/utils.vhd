package utils is
  constant SIMULATION : boolean := false;
end package;

package simulation is
  constant ON_SIM : boolean := true;
end package;
