#!/usr/bin/env python3
"""How fast `corvane lsp` takes in one large document, beside `corvane lint` of the same text in the
same minute. The document is `package p is`, then CONSTANTS lines `constant cN : integer := N;`
(600,000 make about 24 MB). Each run, in turn with a lint of the text saved as a file: a fresh
`corvane lsp` in a project whose library takes the document, initialized, then the didOpen of the
document and the time until its diagnostics are published; beside it a small document is opened
and hovered, and the time until that answer is printed too (a large parse holds no other request).
Prints the median and fastest wall times and MB/s of each binary and of lint, paired run by run.
With --references, the first request after the diagnostics is a references request on the first
constant instead (its time is printed as the first references), before the hovers and definitions.

Usage: bench/lsp_large_document.py CORVANE [CORVANE...] [--constants N[,N...]] [--runs N] [--references]
"""
import argparse
import json
import os
import statistics
import subprocess
import tempfile
import time

from hover_misses import receive


def frame(message):
    body = json.dumps(message).encode()
    return b"Content-Length: %d\r\n\r\n" % len(body) + body


def round_trip(proc, message):
    """Seconds until the answer to `message` (whose id is 3) arrives."""
    start = time.perf_counter()
    proc.stdin.write(frame(message))
    while receive(proc).get("id") != 3:
        pass
    return time.perf_counter() - start


def inside_requests(big_uri, constants, references):
    """A hover and a definition on the name of the first, middle and last constant; with
    `references`, the references of the first constant before them."""
    requests = []
    if references:
        requests.append(("textDocument/references", {"jsonrpc": "2.0", "id": 3, "method": "textDocument/references",
                         "params": {"textDocument": {"uri": big_uri}, "position": {"line": 1, "character": 12},
                                    "context": {"includeDeclaration": True}}}))
    for index in (0, constants // 2, constants - 1):
        position = {"line": index + 1, "character": 12}  # on `cN` of `  constant cN : ...`
        for method in ("textDocument/hover", "textDocument/definition"):
            requests.append((method, {"jsonrpc": "2.0", "id": 3, "method": method, "params": {
                "textDocument": {"uri": big_uri}, "position": position}}))
    return requests


def served(corvane, root, big_open, small_open, hover, constants, references):
    """Seconds from the start of the large didOpen to its diagnostics, to the small hover's answer,
    and the round trip of each request inside the large document, by method."""
    proc = subprocess.Popen([corvane, "lsp"], cwd=root, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, bufsize=0)
    proc.stdin.write(frame({"jsonrpc": "2.0", "id": 0, "method": "initialize",
                            "params": {"processId": None, "rootUri": "file://" + root, "capabilities": {}}}))
    while receive(proc).get("id") != 0:
        pass
    proc.stdin.write(frame({"jsonrpc": "2.0", "method": "initialized", "params": {}}))
    big_uri = "file://" + os.path.join(root, "big.vhd")
    start = time.perf_counter()
    proc.stdin.write(big_open)
    proc.stdin.write(small_open + hover)
    diagnostics = answered = None
    while diagnostics is None or answered is None:
        message = receive(proc)
        if message.get("id") == 1:
            answered = time.perf_counter() - start
        elif message.get("method") == "textDocument/publishDiagnostics" and message["params"]["uri"] == big_uri:
            diagnostics = time.perf_counter() - start
    inside = {}
    for method, message in inside_requests(big_uri, constants, references):
        inside.setdefault(method, []).append(round_trip(proc, message))
    proc.stdin.write(frame({"jsonrpc": "2.0", "id": 2, "method": "shutdown"}))
    while receive(proc).get("id") != 2:
        pass
    proc.stdin.write(frame({"jsonrpc": "2.0", "method": "exit"}))
    proc.wait()
    return diagnostics, answered, inside


def linted(corvane, path):
    start = time.perf_counter()
    subprocess.run([corvane, "lint", path], check=True, stdout=subprocess.DEVNULL)
    return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("corvane", nargs="+")
    parser.add_argument("--constants", default="600000")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--references", action="store_true")
    args = parser.parse_args()
    corvanes = [os.path.abspath(c) for c in args.corvane]
    with tempfile.TemporaryDirectory() as scratch:
        root = os.path.join(scratch, "proj")
        os.mkdir(root)
        with open(os.path.join(root, "corvane-config.yaml"), "w") as config:
            config.write('Libraries:\n  - name: work\n    paths:\n      - "*.vhd"\n')
        small_uri = "file://" + os.path.join(root, "small.vhd")
        small_open = frame({"jsonrpc": "2.0", "method": "textDocument/didOpen", "params": {"textDocument": {
            "uri": small_uri, "languageId": "vhdl", "version": 1,
            "text": "entity small is\n  generic (g : integer := 1);\nend;\n"}}})
        hover = frame({"jsonrpc": "2.0", "id": 1, "method": "textDocument/hover", "params": {
            "textDocument": {"uri": small_uri}, "position": {"line": 1, "character": 12}}})
        for constants in (int(n) for n in args.constants.split(",")):
            text = "package p is\n" + "".join(f"  constant c{i} : integer := {i};\n" for i in range(constants)) + \
                "end package;\n"
            # Saved outside the project, so that the server's start-up does not read it.
            lint_path = os.path.join(scratch, "big.vhd")
            with open(lint_path, "w") as saved:
                saved.write(text)
            big_open = frame({"jsonrpc": "2.0", "method": "textDocument/didOpen", "params": {"textDocument": {
                "uri": "file://" + os.path.join(root, "big.vhd"), "languageId": "vhdl", "version": 1, "text": text}}})
            mb = len(text) / 1e6
            lint_times = []
            lsp_times = {c: ([], [], {}) for c in corvanes}
            for run in range(args.runs):
                order = corvanes if run % 2 == 0 else corvanes[::-1]
                lint_times.append(linted(corvanes[0], lint_path))
                for corvane in order:
                    diagnostics, answered, inside = served(corvane, root, big_open, small_open, hover, constants,
                                                               args.references)
                    lsp_times[corvane][0].append(diagnostics)
                    lsp_times[corvane][1].append(answered)
                    for method, times in inside.items():
                        lsp_times[corvane][2].setdefault(method, []).extend(times)
            print(f"{mb:.1f} MB, {args.runs} runs, load {open('/proc/loadavg').read().split()[0]}")
            print(f"  lint ({corvanes[0]}): median {statistics.median(lint_times):.3f} s "
                  f"({mb / statistics.median(lint_times):.1f} MB/s), fastest {min(lint_times):.3f} s "
                  f"({mb / min(lint_times):.1f} MB/s)")
            for corvane, (diagnostics, answered, inside) in lsp_times.items():
                print(f"  lsp {corvane}: diagnostics median {statistics.median(diagnostics):.3f} s "
                      f"({mb / statistics.median(diagnostics):.1f} MB/s), fastest {min(diagnostics):.3f} s "
                      f"({mb / min(diagnostics):.1f} MB/s); small hover median {statistics.median(answered):.3f} s")
                first = "textDocument/references" if args.references else "textDocument/hover"
                firsts = [inside[first][run] if args.references else inside[first][run * 3] for run in range(args.runs)]
                print(f"    inside, first request ({first.split('/')[1]}): median {1000 * statistics.median(firsts):.1f} ms, "
                      f"slowest {1000 * max(firsts):.1f} ms")
                for method, times in inside.items():
                    if method == "textDocument/references":
                        continue
                    rest = [t for i, t in enumerate(times)
                            if args.references or not (method == "textDocument/hover" and i % 3 == 0)]
                    print(f"    inside, {method.split('/')[1]}: median {1000 * statistics.median(rest):.1f} ms, "
                          f"slowest {1000 * max(rest):.1f} ms")


if __name__ == "__main__":
    main()
