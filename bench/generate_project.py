#!/usr/bin/env python3
"""Writes a synthetic VHDL project for benchmarks: N files of about L lines each,
spread over one or more libraries, with a corvane-config.yaml that maps them.

Each file holds a package (enumeration, array, record and subtypes, constants,
function and procedure declarations, a component declaration) with its body
(function and procedure bodies), then an entity with generics and ports and
its architecture (signals, processes, a component instantiation, entity
instantiations, one inside a for-generate). Use clauses name packages of other
files of the same library, and instantiations name other files' entities, so
the design index and scope tables get cross-file rows.

    bench/generate_project.py OUT_DIR [--files N] [--lines L] [--libraries K] [--seed S]

5000 files of 200 lines give a project of one million lines.
"""

import argparse
import os
import random

# The generics and ports of every entity and of its component declaration.
INTERFACE = """  generic (
    G_WIDTH : natural := 16;
    G_DEPTH : natural := 4
  );
  port (
    clk   : in  std_logic;
    rst   : in  std_logic;
    din   : in  std_logic_vector(15 downto 0);
    dout  : out std_logic_vector(15 downto 0);
    valid : out std_logic
  );
"""


def indented(text, spaces):
    return "".join(" " * spaces + line if line.strip() else line for line in text.splitlines(True))


def package_text(i, used):
    uses = "".join(f"use work.pkg_{u}.all;\n" for u in used)
    return f"""-- synthetic unit {i}
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
{uses}
package pkg_{i} is
  type state_{i}_t is (idle_{i}, load_{i}, run_{i}, done_{i});
  type word_{i}_array is array (0 to 7) of std_logic_vector(15 downto 0);
  type rec_{i}_t is record
    valid : std_logic;
    data  : std_logic_vector(15 downto 0);
  end record;
  subtype byte_{i}_t is std_logic_vector(7 downto 0);
  subtype count_{i}_t is natural range 0 to 255;
  constant WIDTH_{i} : natural := {8 + i % 24};
  constant DEPTH_{i}, LIMIT_{i} : natural := 16;
  constant RESET_{i} : std_logic_vector(15 downto 0) := x"0000";
  function add_{i}(a, b : unsigned) return unsigned;
  function parity_{i}(v : std_logic_vector) return std_logic;
  procedure clear_{i}(signal s : out std_logic_vector);
  component ent_{i} is
{indented(INTERFACE, 2)}  end component;
end package pkg_{i};

package body pkg_{i} is
  constant SEED_{i} : natural := {i};
  function add_{i}(a, b : unsigned) return unsigned is
  begin
    return a + b;
  end function;
  function parity_{i}(v : std_logic_vector) return std_logic is
    variable p : std_logic := '0';
  begin
    for k in v'range loop
      p := p xor v(k);
    end loop;
    return p;
  end function;
  procedure clear_{i}(signal s : out std_logic_vector) is
  begin
    s <= (s'range => '0');
  end procedure;
end package body pkg_{i};
"""


def process_text(i, k):
    return f"""
  proc_{k}: process (clk)
    variable tmp_{k} : unsigned(15 downto 0);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        s_{k} <= RESET_{i};
        tmp_{k} := (others => '0');
      else
        tmp_{k} := add_{i}(unsigned(s_{k}), unsigned(din));
        s_{k} <= std_logic_vector(tmp_{k});
      end if;
    end if;
  end process proc_{k};
"""


def design_text(i, used, component, entities, lines):
    uses = "".join(f"use work.pkg_{u}.all;\n" for u in used)
    head = f"""
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pkg_{i}.all;
{uses}
entity ent_{i} is
{INTERFACE}end entity ent_{i};

architecture rtl of ent_{i} is
  signal state : state_{i}_t;
  signal acc   : unsigned(15 downto 0);
"""
    first, second = entities
    tail = f"""
  fsm: process (clk)
  begin
    if rising_edge(clk) then
      case state is
        when idle_{i} => state <= load_{i};
        when load_{i} => state <= run_{i};
        when run_{i} => state <= done_{i};
        when others => state <= idle_{i};
      end case;
    end if;
  end process fsm;

  u_comp: ent_{component}
    generic map (G_WIDTH => 16, G_DEPTH => 4)
    port map (clk => clk, rst => rst, din => s_0, dout => open, valid => open);

  u_ent: entity work.ent_{first}(rtl)
    port map (clk => clk, rst => rst, din => din, dout => open, valid => open);

  gen: for g in 0 to 1 generate
    u_gen: entity work.ent_{second}
      generic map (G_WIDTH => 8)
      port map (clk => clk, rst => rst, din => din, dout => open, valid => open);
  end generate gen;

  dout <= s_0;
  valid <= parity_{i}(s_0);
end architecture rtl;
"""
    processes = []
    body_lines = head.count("\n") + tail.count("\n") + 2
    while len(processes) < 1 or body_lines + len(processes) + sum(p.count("\n") for p in processes) < lines:
        processes.append(process_text(i, len(processes)))
    signals = "".join(f"  signal s_{k} : std_logic_vector(15 downto 0);\n" for k in range(len(processes)))
    return head + signals + "begin" + "".join(processes) + tail


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("--files", type=int, default=5000)
    parser.add_argument("--lines", type=int, default=200, help="approximate lines per file")
    parser.add_argument("--libraries", type=int, default=1)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    if args.files < 1 or args.libraries < 1:
        parser.error("--files and --libraries must be at least 1")

    rng = random.Random(args.seed)
    libraries = [f"lib_{k}" for k in range(args.libraries)]
    members = {name: [] for name in libraries}
    for i in range(args.files):
        members[libraries[i % args.libraries]].append(i)

    total = 0
    for name in libraries:
        directory = os.path.join(args.out, name)
        os.makedirs(directory, exist_ok=True)
        units = members[name]
        for i in units:
            used = sorted({rng.choice(units) for _ in range(2)} - {i})
            others = [u for u in (rng.choice(units) for _ in range(3))]
            text = package_text(i, used)
            text += design_text(i, used, others[0], others[1:], max(args.lines - text.count("\n"), 0))
            total += text.count("\n")
            with open(os.path.join(directory, f"unit_{i}.vhd"), "w") as out:
                out.write(text)

    with open(os.path.join(args.out, "corvane-config.yaml"), "w") as config:
        config.write("# A synthetic project written by bench/generate_project.py.\nLibraries:\n")
        for name in libraries:
            config.write(f"  - name: {name}\n    paths:\n      - \"{name}/**/*.vhd\"\n")
    print(f"{args.files} files, {total} lines in {args.out}")


if __name__ == "__main__":
    main()
