#!/usr/bin/env python3
"""References of one name used a million times, through `corvane lsp`: a generated project of a
package declaring a constant and FILES architectures (each with its entity) whose processes use it
USES times each (1,000 x 1,000 by default, about 30 MB). Each binary's server is started in turn
(the order alternating run by run), the package is opened and references of the constant (with
its declaration) are asked at once after `initialize` answers, then again; the answers' bytes are
compared between the binaries.

Usage: bench/million_uses.py CORVANE [CORVANE...] [--files N] [--uses N] [--runs N] [--dir DIR]
"""
import argparse
import hashlib
import json
import os
import subprocess
import tempfile
import time

PACKAGE = "package counts is\n  constant K_USED : natural := 1;\nend package;\n"


def user_text(i, uses):
    lines = "".join(f"      v := v + K_USED * {k % 7};\n" for k in range(uses))
    return (f"use work.counts.all;\nentity user_{i} is\nend entity;\n"
            f"architecture rtl of user_{i} is\nbegin\n  p : process\n    variable v : natural := K_USED;\n"
            f"  begin\n{lines}    wait;\n  end process;\nend architecture;\n")


def write_project(root, files, uses):
    os.makedirs(os.path.join(root, "src"), exist_ok=True)
    with open(os.path.join(root, "src", "counts.vhd"), "w") as out:
        out.write(PACKAGE)
    for i in range(files):
        with open(os.path.join(root, "src", f"user_{i}.vhd"), "w") as out:
            out.write(user_text(i, uses))
    with open(os.path.join(root, "corvane-config.yaml"), "w") as config:
        config.write("Libraries:\n  - name: lib\n    paths:\n      - \"src/*.vhd\"\n")


def frame(message):
    body = json.dumps(message).encode()
    return b"Content-Length: %d\r\n\r\n" % len(body) + body


def read_message(proc):
    length = 0
    while True:
        line = proc.stdout.readline()
        if not line:
            raise RuntimeError("the server ended")
        if line in (b"\r\n", b"\n"):
            break
        if line.lower().startswith(b"content-length:"):
            length = int(line.split(b":")[1])
    return proc.stdout.read(length)


def answer_of(proc, wanted):
    """The body of the answer to request `wanted`, unparsed: a million places take seconds to parse."""
    marker = b'"id":%d,' % wanted
    while True:
        body = read_message(proc)
        if marker in body[:64] and b'"method"' not in body[:64]:
            return body


def one_run(corvane, root):
    proc = subprocess.Popen([corvane, "lsp"], cwd=root, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL)
    send = lambda message: (proc.stdin.write(frame(message)), proc.stdin.flush())
    send({"jsonrpc": "2.0", "id": 1, "method": "initialize", "params": {"rootUri": "file://" + root, "capabilities": {}}})
    answer_of(proc, 1)
    send({"jsonrpc": "2.0", "method": "initialized", "params": {}})
    path = os.path.join(root, "src", "counts.vhd")
    uri = "file://" + path
    send({"jsonrpc": "2.0", "method": "textDocument/didOpen",
          "params": {"textDocument": {"uri": uri, "languageId": "vhdl", "version": 1, "text": PACKAGE}}})
    results = []
    for n in (2, 3):
        start = time.monotonic()
        send({"jsonrpc": "2.0", "id": n, "method": "textDocument/references",
              "params": {"textDocument": {"uri": uri}, "position": {"line": 1, "character": 12},
                         "context": {"includeDeclaration": True}}})
        body = answer_of(proc, n)
        results.append(((time.monotonic() - start) * 1000, body.count(b'"uri"'), hashlib.sha1(body[body.find(b'"result"'):]).hexdigest()))
    send({"jsonrpc": "2.0", "id": 9, "method": "shutdown", "params": None})
    answer_of(proc, 9)
    send({"jsonrpc": "2.0", "method": "exit"})
    proc.wait()
    return results


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("corvane", nargs="+")
    parser.add_argument("--files", type=int, default=1000)
    parser.add_argument("--uses", type=int, default=1000)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--dir", help="where the project is written (default: a temporary folder)")
    args = parser.parse_args()
    binaries = [os.path.abspath(each) for each in args.corvane]
    with tempfile.TemporaryDirectory() as temporary:
        root = os.path.abspath(args.dir or temporary)
        write_project(root, args.files, args.uses)
        print(f"{args.files} files of {args.uses} uses each; load average {os.getloadavg()}")
        digests = set()
        for run in range(args.runs):
            order = binaries if run % 2 == 0 else binaries[::-1]
            for corvane in order:
                (first, places, digest), (again, _, again_digest) = one_run(corvane, root)
                digests.update((digest, again_digest))
                print(f"run {run + 1} {corvane}: first {first:.0f} ms, again {again:.0f} ms, {places} places")
        print("answers " + ("equal" if len(digests) == 1 else f"DIFFERENT ({len(digests)} kinds)"))


if __name__ == "__main__":
    main()
