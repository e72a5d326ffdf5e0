#!/usr/bin/env python3
"""References after a one-line edit of one file of a project, as an editor sees them through
`corvane lsp`, each binary given paired request by request (the order alternating). The project is
copied (the saves write into the copy) and served until the work ahead is done; then each round:

  unsaved  the edited file (open, as the asked ones are) gets a comment line at its top: references
           of each declaration asked, at once
  saved    the same text written to disk: references at once after the watcher has read it
           (WAIT seconds), and again once the work ahead has followed it (SETTLE seconds)

and the file is written back. Prints p50, min and max per moment, declaration and binary, and
the answers that differ between binaries (there must be none).

Usage: bench/edit_references.py PROJECT EDITED CORVANE [CORVANE...] --ask PATH:LINE:COLUMN [...]
           [--rounds N] [--start S] [--wait S] [--settle S]
  EDITED and each PATH are below PROJECT; LINE and COLUMN count from 1.
"""
import argparse
import os
import shutil
import statistics
import tempfile
import time

from lsp_moments import Server, references_params


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("project")
    parser.add_argument("edited")
    parser.add_argument("corvane", nargs="+")
    parser.add_argument("--ask", nargs="+", required=True)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--start", type=float, default=60)
    parser.add_argument("--wait", type=float, default=1)
    parser.add_argument("--settle", type=float, default=20)
    args = parser.parse_args()
    scratch = tempfile.mkdtemp(prefix="edit-references-")
    root = os.path.join(scratch, "p")
    # Without the sockets of servers running there.
    shutil.copytree(args.project, root, symlinks=True, ignore=shutil.ignore_patterns("*.sock", "*.sock.out"))
    asked = []
    for spot in args.ask:
        path, line, column = spot.rsplit(":", 2)
        asked.append(("file://" + os.path.join(root, path), int(line) - 1, int(column) - 1))
    edited_path = os.path.join(root, args.edited)
    edited_uri = "file://" + edited_path
    with open(edited_path) as f:
        original = f.read()
    changed = "-- a line above\n" + original
    servers = [Server(os.path.abspath(binary), root) for binary in args.corvane]
    # Each asked file open too: the server answers in the documents it holds.
    opened = {edited_uri: original}
    for uri, _, _ in asked:
        if uri not in opened:
            with open(uri[len("file://"):], encoding="utf-8", errors="replace") as f:
                opened[uri] = f.read()
    for server in servers:
        for uri, text in opened.items():
            server.open(uri, text)
    time.sleep(args.start)
    times = {}
    differences = 0

    def ask_all(moment, round_number):
        nonlocal differences
        for spot_number, (uri, line, column) in enumerate(asked):
            answers = [None] * len(servers)
            order = list(range(len(servers)))
            if (round_number + spot_number) % 2:
                order.reverse()
            for i in order:
                result, seconds = servers[i].ask("textDocument/references", references_params(uri, line, column))
                answers[i] = places_of(result)
                times.setdefault((moment, spot_number, i), []).append(seconds * 1000)
            for i in range(1, len(servers)):
                if answers[i] != answers[0]:
                    differences += 1
                    print(f"DIFFERENT answers: {moment} {uri}:{line + 1}:{column + 1}")

    for round_number in range(args.rounds):
        for server in servers:
            server.change(edited_uri, 2 * round_number + 2, [{"text": changed}])
        ask_all("unsaved", round_number)
        with open(edited_path, "w") as f:
            f.write(changed)
        time.sleep(args.wait)
        ask_all("saved, at once", round_number)
        time.sleep(args.settle)
        ask_all("saved, followed", round_number)
        for server in servers:
            server.change(edited_uri, 2 * round_number + 3, [{"text": original}])
        with open(edited_path, "w") as f:
            f.write(original)
        time.sleep(args.settle)
    print(f"load average {open('/proc/loadavg').read().split()[0]}")
    for (moment, spot_number, i), values in sorted(times.items()):
        print(f"{moment:16} {args.ask[spot_number]:45} binary {i + 1}  n={len(values):3}  "
              f"p50 {statistics.median(values):8.1f} ms  min {min(values):8.1f} ms  max {max(values):8.1f} ms")
    print(f"{differences} answers differ")
    for server in servers:
        server.stop()
    shutil.rmtree(scratch)


def places_of(result):
    return sorted((r["uri"], r["range"]["start"]["line"], r["range"]["start"]["character"]) for r in result or [])


if __name__ == "__main__":
    main()
