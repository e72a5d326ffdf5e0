#!/usr/bin/env python3
"""What the configuration's size costs: a project of N libraries, each a folder of its own with one
file (`lib<i>` over `src<i>/*.vhd`), for each N given, timed through `check-config` and through
`corvane lsp` from its start to the answer of a hover in one of the files (with its peak resident
memory); then the same for a project whose one library has a path pattern of 10 MB beside its
`src/*.vhd`. Each binary in turn, paired size by size: the cost per entry should not grow with N.

Usage: bench/config_scale.py CORVANE [CORVANE...] [--libraries 10000,100000]
"""
import argparse
import os
import subprocess
import tempfile
import time

from lsp_moments import Server, where


def write_libraries(root, count):
    with open(os.path.join(root, "corvane-config.yaml"), "w") as config:
        config.write("Libraries:\n")
        for i in range(count):
            config.write(f'  - name: lib{i}\n    paths:\n      - "src{i}/*.vhd"\n')
            os.makedirs(os.path.join(root, f"src{i}"), exist_ok=True)
            with open(os.path.join(root, f"src{i}", "a.vhd"), "w") as source:
                source.write(f"entity e{i} is end;\n")


def write_long_pattern(root):
    os.makedirs(os.path.join(root, "src"), exist_ok=True)
    with open(os.path.join(root, "src", "a.vhd"), "w") as source:
        source.write("entity e1 is end;\n")
    with open(os.path.join(root, "corvane-config.yaml"), "w") as config:
        config.write('Libraries:\n  - name: work\n    paths:\n      - "src/*.vhd"\n      - "'
                     + "x" * (10 << 20) + '/*.vhd"\n')


def timed(corvane, root, opened):
    start = time.perf_counter()
    subprocess.run([corvane, "check-config"], cwd=root, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    checked = time.perf_counter() - start
    start = time.perf_counter()
    server = Server(corvane, root)
    uri = "file://" + os.path.join(root, opened)
    server.open(uri, open(os.path.join(root, opened)).read())
    server.ask("textDocument/hover", where(uri, 0, 8))
    served = time.perf_counter() - start
    peak = server.hwm()
    server.stop()
    return checked, served, peak


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("corvane", nargs="+")
    parser.add_argument("--libraries", default="10000,100000")
    args = parser.parse_args()
    corvanes = [os.path.abspath(c) for c in args.corvane]
    sizes = [int(n) for n in args.libraries.split(",")]
    with tempfile.TemporaryDirectory() as scratch:
        for count in sizes:
            root = os.path.join(scratch, f"libraries{count}")
            os.makedirs(root)
            write_libraries(root, count)
            for corvane in corvanes:
                checked, served, peak = timed(corvane, root, "src1/a.vhd")
                print(f"{count} libraries, {corvane}: check-config {checked:.2f} s "
                      f"({1e6 * checked / count:.1f} us each), lsp to a hover {served:.2f} s "
                      f"({1e6 * served / count:.1f} us each), peak {peak >> 20} MiB", flush=True)
        root = os.path.join(scratch, "long")
        os.makedirs(root)
        write_long_pattern(root)
        for corvane in corvanes:
            checked, served, peak = timed(corvane, root, "src/a.vhd")
            print(f"a path pattern of 10 MB, {corvane}: check-config {checked:.2f} s, lsp to a hover {served:.2f} s, "
                  f"peak {peak >> 20} MiB", flush=True)


if __name__ == "__main__":
    main()
