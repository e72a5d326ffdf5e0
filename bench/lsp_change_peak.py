#!/usr/bin/env python3
"""The peak resident bytes per input byte of `corvane lsp` around a whole-text change of an 8 MiB
package: opened, its first diagnostics waited for, then WAIT seconds, then the whole text replaced
at once, alone (lint only) or followed at once by documentSymbol. Each binary given is run in turn,
so that two builds are paired.

Usage: bench/lsp_change_peak.py CORVANE [CORVANE...] [--wait SECONDS,...]
"""
import argparse
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lsp_moments as m  # noqa: E402


def peaks(corvane, wait, outline):
    with tempfile.TemporaryDirectory() as scratch:
        root = m.project(scratch)
        uri = "file://" + os.path.join(root, "big.vhd")
        server = m.Server(corvane, root)
        idle = server.rss()
        constants = (8 << 20) // 44
        text = m.package(constants)
        server.open(uri, text)
        server.wait_diagnostics(uri)
        time.sleep(wait)
        opened = m.peak_since(server, idle, len(text))
        text = m.package(constants, (constants // 2, 7))
        server.change(uri, 2, [{"text": text}])
        if outline:
            server.ask("textDocument/documentSymbol", {"textDocument": {"uri": uri}})
        time.sleep(8)
        changed = m.peak_since(server, idle, len(text))
        server.stop()
        return opened, changed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("corvane", nargs="+")
    parser.add_argument("--wait", default="0,5")
    args = parser.parse_args()
    for wait in [float(w) for w in args.wait.split(",")]:
        for outline in (False, True):
            for corvane in [os.path.realpath(c) for c in args.corvane]:
                opened, changed = peaks(corvane, wait, outline)
                mode = "documentSymbol at once" if outline else "lint only"
                print(f"wait {wait:g} s, {mode}, {corvane}: peak {opened:.1f} B/B before the change, "
                      f"{changed:.1f} B/B after", flush=True)


if __name__ == "__main__":
    main()
