#!/usr/bin/env python3
"""Completion right after a record's name and its dot (`q <= r.`) where a generate statement follows,
in a document of MB megabytes (units of an entity and an architecture, the cursor in the middle
one; with --one-unit, one architecture of that size, the cursor amid its statements), through `corvane lsp` (the document opened, its diagnostics awaited) and a `corvane server`
(the text in each request). The first request of each parses the text; the figures are of the
ones after it, which find that parse and parse only what the dot needs. Prints the median and the
slowest round trip of each binary, paired run by run, and the labels answered.

Usage: bench/dot_completion.py CORVANE [CORVANE...] [--mb 7.8] [--runs 5] [--asks 5] [--one-unit]
"""
import argparse
import json
import os
import socket
import statistics
import subprocess
import tempfile
import time

from hover_misses import receive

PACKAGE = ("package pkg is\n  type rec_t is record\n    x, y : bit;\n  end record;\nend package;\n")


def unit(i, statements):
    return (f"library ieee;\nuse ieee.std_logic_1164.all;\nuse work.pkg.all;\nentity top{i} is\n"
            f"  port (clk : in bit);\nend entity;\narchitecture rtl of top{i} is\n  signal r : rec_t;\n"
            f"  signal q : bit;\nbegin\n{statements}end architecture;\n")


def one_unit_document(mb):
    """One architecture of MB megabytes, the cursor in the middle of its statements."""
    plain = "  q{j}: q <= r.x and r.y;\n"
    count = max(2, int(mb * 1e6 / len(plain.format(j=100000))))
    head = "".join(plain.format(j=j) for j in range(count // 2))
    tail = "".join(plain.format(j=j) for j in range(count // 2, count))
    asked = "  q <= r.\n  g: if true generate\n  end generate;\n"
    text = unit(0, head + asked + tail)
    cursor_line = unit(0, head).split("end architecture")[0].count("\n")
    return text, cursor_line, len("  q <= r.")


def document(mb):
    plain = "".join(f"  q{j}: q <= r.x and r.y;\n" for j in range(40))
    count = max(3, int(mb * 1e6 / len(unit(0, plain))))
    middle = count // 2
    units = [unit(i, plain) for i in range(middle)]
    head = "".join(units)
    cursor_line = head.count("\n") + unit(middle, "").split("begin\n")[0].count("\n") + 1
    asked = "  q <= r.\n  g: if true generate\n  end generate;\n"
    text = head + unit(middle, asked) + "".join(unit(i, plain) for i in range(middle + 1, count))
    return text, cursor_line, len("  q <= r.")


def frame(message):
    body = json.dumps(message).encode()
    return b"Content-Length: %d\r\n\r\n" % len(body) + body


def lsp_times(corvane, root, text, line, character, asks):
    proc = subprocess.Popen([corvane, "lsp"], cwd=root, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, bufsize=0)
    try:
        proc.stdin.write(frame({"jsonrpc": "2.0", "id": 0, "method": "initialize",
                                "params": {"processId": None, "rootUri": "file://" + root, "capabilities": {}}}))
        while receive(proc).get("id") != 0:
            pass
        uri = "file://" + os.path.join(root, "big.vhd")
        proc.stdin.write(frame({"jsonrpc": "2.0", "method": "textDocument/didOpen", "params": {"textDocument": {
            "uri": uri, "languageId": "vhdl", "version": 1, "text": text}}}))
        while receive(proc).get("method") != "textDocument/publishDiagnostics":
            pass
        times, labels = [], None
        for i in range(asks + 1):
            start = time.perf_counter()
            proc.stdin.write(frame({"jsonrpc": "2.0", "id": 10 + i, "method": "textDocument/completion", "params": {
                "textDocument": {"uri": uri}, "position": {"line": line, "character": character}}}))
            while (message := receive(proc)).get("id") != 10 + i:
                pass
            if i > 0:
                times.append(time.perf_counter() - start)
            labels = sorted(item["label"] for item in message["result"])
        return times, labels
    finally:
        proc.kill()
        proc.wait()


def ask(path, request):
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as client:
        client.connect(path)
        client.sendall(request)
        client.shutdown(socket.SHUT_WR)
        chunks = []
        while chunk := client.recv(1 << 20):
            chunks.append(chunk)
        return json.loads(b"".join(chunks))


def server_times(corvane, root, text, line, character, asks):
    proc = subprocess.Popen([corvane, "server"], cwd=root, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        path = os.path.join(root, "corvane.sock")
        for _ in range(600):
            try:
                ask(path, b'{"jsonrpc":"2.0","method":"info","params":[],"id":0}')
                break
            except (OSError, ValueError):
                time.sleep(0.05)
        request = json.dumps({"jsonrpc": "2.0", "id": 1, "method": "completions", "params": {"loc": {
            "file": "big.vhd", "line": line + 1, "column": character + 1, "contents": text}}}).encode()
        times, labels = [], None
        for i in range(asks + 1):
            start = time.perf_counter()
            answer = ask(path, request)
            if i > 0:
                times.append(time.perf_counter() - start)
            labels = sorted(str(entry) for entry in answer.get("result", []))
        return times, labels
    finally:
        proc.kill()
        proc.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("corvane", nargs="+")
    parser.add_argument("--mb", type=float, default=7.8)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--asks", type=int, default=5)
    parser.add_argument("--one-unit", action="store_true", help="one architecture of MB megabytes")
    args = parser.parse_args()
    corvanes = [os.path.abspath(c) for c in args.corvane]
    text, line, character = (one_unit_document if args.one_unit else document)(args.mb)
    with tempfile.TemporaryDirectory() as scratch:
        root = os.path.join(scratch, "proj")
        os.mkdir(root)
        with open(os.path.join(root, "corvane-config.yaml"), "w") as config:
            config.write('Libraries:\n  - name: work\n    paths:\n      - "pkg.vhd"\n')
        with open(os.path.join(root, "pkg.vhd"), "w") as package:
            package.write(PACKAGE)
        print(f"{len(text) / 1e6:.1f} MB, cursor on line {line}, load {open('/proc/loadavg').read().split()[0]}")
        for front, measure in (("lsp", lsp_times), ("server", server_times)):
            times = {c: [] for c in corvanes}
            answers = {}
            for run in range(args.runs):
                for corvane in (corvanes if run % 2 == 0 else corvanes[::-1]):
                    got, labels = measure(corvane, root, text, line, character, args.asks)
                    times[corvane].extend(got)
                    answers[corvane] = labels
            for corvane in corvanes:
                print(f"  {front} {corvane}: median {1000 * statistics.median(times[corvane]):.1f} ms, "
                      f"slowest {1000 * max(times[corvane]):.1f} ms; {len(answers[corvane])} items "
                      f"{answers[corvane][:4]}")


if __name__ == "__main__":
    main()
