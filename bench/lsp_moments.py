#!/usr/bin/env python3
"""The language server's answers at the moments just after opening or editing a document, and at
its sizes, each scenario run with every binary given, paired run by run:

  references  a package of CONSTANTS constants (40,000 make 2 MB), each after the one before it, and
              an architecture that uses one of them: `references` of that constant at once after
              didOpen and at once after each of EDITS one-line edits (each PAUSE s after the
              answer before, which lets the work ahead finish), compared with a fresh server's
              answer for the same text (waited for)
  held        a package of 78 MB opened, then hover on a constant every second for SECONDS s:
              the slowest answer (its parse must stay while the document is open)
  first       a package of 24 MB opened; the first hover and references after its diagnostics
  memory      a package of 2 MB: 25 quick cycles of an edit and references; an 8 MiB whole-text
              change followed at once by documentSymbol; an 8 MiB package closed 3 s after
              didOpen: the peak resident bytes per input byte, and the resident memory after
              didClose against the server's idle memory

Usage: bench/lsp_moments.py CORVANE [CORVANE...] [--scenario NAME[,NAME...]] [--runs N]
                             [--constants N] [--edits N] [--pause S]
"""
import argparse
import json
import os
import subprocess
import tempfile
import time

from hover_misses import receive


def frame(message):
    body = json.dumps(message).encode()
    return b"Content-Length: %d\r\n\r\n" % len(body) + body


class Server:
    def __init__(self, corvane, root):
        self.proc = subprocess.Popen([corvane, "lsp"], cwd=root, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=(open(os.environ["LSP_STDERR"], "w") if os.environ.get("LSP_STDERR") else subprocess.DEVNULL), bufsize=0)
        self.next_id = 10
        self.diagnosed = set()
        self.send({"jsonrpc": "2.0", "id": 0, "method": "initialize",
                   "params": {"processId": None, "rootUri": "file://" + root, "capabilities": {}}})
        self.wait_for(0)
        self.send({"jsonrpc": "2.0", "method": "initialized", "params": {}})

    def send(self, message):
        self.proc.stdin.write(frame(message))

    def wait_for(self, wanted):
        while True:
            message = receive(self.proc)
            if message.get("method") == "textDocument/publishDiagnostics":
                self.diagnosed.add(message["params"]["uri"])
            elif message.get("id") == wanted and "method" not in message:
                return message.get("result")

    def wait_diagnostics(self, uri):
        """Until diagnostics of the document come, or have come since it was last opened or changed."""
        while uri not in self.diagnosed:
            message = receive(self.proc)
            if message.get("method") == "textDocument/publishDiagnostics":
                self.diagnosed.add(message["params"]["uri"])

    def ask(self, method, params):
        """The answer and its round trip in seconds."""
        self.next_id += 1
        start = time.perf_counter()
        self.send({"jsonrpc": "2.0", "id": self.next_id, "method": method, "params": params})
        result = self.wait_for(self.next_id)
        return result, time.perf_counter() - start

    def open(self, uri, text, version=1):
        self.diagnosed.discard(uri)
        self.send({"jsonrpc": "2.0", "method": "textDocument/didOpen", "params": {"textDocument": {
            "uri": uri, "languageId": "vhdl", "version": version, "text": text}}})

    def change(self, uri, version, changes):
        self.diagnosed.discard(uri)
        self.send({"jsonrpc": "2.0", "method": "textDocument/didChange", "params": {
            "textDocument": {"uri": uri, "version": version}, "contentChanges": changes}})

    def close(self, uri):
        self.send({"jsonrpc": "2.0", "method": "textDocument/didClose", "params": {"textDocument": {"uri": uri}}})

    def rss(self):
        return status_bytes(self.proc.pid, "VmRSS")

    def hwm(self):
        return status_bytes(self.proc.pid, "VmHWM")

    def stop(self):
        self.ask("shutdown", None)
        self.send({"jsonrpc": "2.0", "method": "exit"})
        self.proc.wait()


def status_bytes(pid, field):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field):
                return int(line.split()[1]) * 1024
    return 0


def package(constants, edit=None, inserted=0):
    """`package p is` with constants each from the one before, after `inserted` lines of constants
    of their own; `edit` changes one constant's value."""
    lines = ["package p is\n"] + [f"  constant extra{i} : integer := {i};\n" for i in range(inserted)]
    lines.append("  constant c0 : integer := 0;\n")
    for i in range(1, constants):
        extra = f" + {edit[1]}" if edit and edit[0] == i else ""
        lines.append(f"  constant c{i} : integer := c{i - 1} + 1{extra};\n")
    lines.append("end package;\n")
    return "".join(lines)


def project(scratch):
    root = os.path.join(scratch, "proj")
    os.makedirs(root, exist_ok=True)
    with open(os.path.join(root, "corvane-config.yaml"), "w") as config:
        config.write('Libraries:\n  - name: work\n    paths:\n      - "*.vhd"\n')
    return root


def where(uri, line, character):
    return {"textDocument": {"uri": uri}, "position": {"line": line, "character": character}}


def references_params(uri, line, character):
    params = where(uri, line, character)
    params["context"] = {"includeDeclaration": True}
    return params


def places(result):
    return sorted((r["range"]["start"]["line"], r["range"]["start"]["character"]) for r in result or [])


def fresh_references(corvane, root, uri, text, asked):
    server = Server(corvane, root)
    server.open(uri, text)
    server.wait_diagnostics(uri)
    result, _ = server.ask("textDocument/references", references_params(uri, *asked))
    server.stop()
    return places(result)


def scenario_references(corvane, root, args):
    """Odd edits change a constant's value on its line, even ones insert a line before the constants.
    An architecture after the package uses the constant asked about through a use clause."""
    constants = args.constants
    uri = "file://" + os.path.join(root, "big.vhd")
    asked_constant = constants // 2
    user = f"use work.p.all;\nentity e is end;\narchitecture a of e is\n  signal s : integer := c{asked_constant};\n" \
        "begin\nend;\n"
    package_used = lambda *a: package(*a) + user
    # On a use of the constant asked about: `c(N-1)` in `  constant cN : integer := c(N-1) + 1;`.
    asked = lambda inserted: (1 + inserted + asked_constant + 1, len(f"  constant c{asked_constant + 1} : integer := "))
    text = package_used(constants)
    if args.saved:
        with open(os.path.join(root, "big.vhd"), "w") as saved:
            saved.write(text)
    server = Server(corvane, root)
    server.open(uri, text)
    result, _ = server.ask("textDocument/references", references_params(uri, *asked(0)))
    answers = [(text, 0, places(result))]
    inserted = 0
    for edit in range(1, args.edits + 1):
        time.sleep(args.pause)
        if edit % 2:
            changed = 1 + (edit * 997) % constants
            text = package_used(constants, (changed, edit), inserted)
            line = 1 + inserted + changed
            change = {"range": {"start": {"line": line, "character": 0}, "end": {"line": line + 1, "character": 0}},
                      "text": text.splitlines(True)[line]}
        else:
            change = {"range": {"start": {"line": 1, "character": 0}, "end": {"line": 1, "character": 0}},
                      "text": f"  constant extra{inserted} : integer := {inserted};\n"}
            inserted += 1
            text = package_used(constants, (changed, edit - 1), inserted)
        server.change(uri, edit + 1, [change])
        result, _ = server.ask("textDocument/references", references_params(uri, *asked(inserted)))
        answers.append((text, inserted, places(result)))
    server.stop()
    wrong = 0
    expected = None
    for text, inserted, got in answers:
        expected = fresh_references(corvane, root, uri, text, asked(inserted))
        if got != expected:
            wrong += 1
    empty = sum(1 for _, _, got in answers if not got)
    return f"{len(answers)} answers at once after didOpen and each edit: {wrong} differ from a fresh server's " \
           f"({len(expected)} places), {empty} empty"


def opened_package(corvane, root, megabytes):
    """A server with a package of about `megabytes` MB open, its diagnostics out; its URI and
    number of constants."""
    constants = int(megabytes * 1e6 / 44)
    uri = "file://" + os.path.join(root, "big.vhd")
    server = Server(corvane, root)
    server.open(uri, package(constants))
    server.wait_diagnostics(uri)
    return server, uri, constants


def scenario_held(corvane, root, args):
    server, uri, constants = opened_package(corvane, root, 78)
    start = time.monotonic()
    times = []
    while time.monotonic() - start < args.seconds:
        _, took = server.ask("textDocument/hover", where(uri, 1 + (len(times) * 7919) % constants, 13))
        times.append(took)
        time.sleep(1)
    rss = server.rss()
    peak = server.hwm()
    server.stop()
    return f"{len(times)} hovers over {args.seconds} s: first {1000 * times[0]:.1f} ms, slowest of the others " \
           f"{1000 * max(times[1:]):.1f} ms; RSS at the end {rss >> 20} MiB, peak {peak >> 20} MiB"


def scenario_first(corvane, root, args):
    server, uri, constants = opened_package(corvane, root, 24)
    _, hover = server.ask("textDocument/hover", where(uri, constants // 3, 13))
    _, second = server.ask("textDocument/hover", where(uri, constants // 2, 13))
    _, references = server.ask("textDocument/references", references_params(uri, constants // 4, 13))
    server.stop()
    return f"first hover {1000 * hover:.1f} ms, second {1000 * second:.1f} ms, first references {1000 * references:.1f} ms"


def peak_since(server, idle, size):
    return (server.hwm() - idle) / size


def scenario_memory(corvane, root, args):
    uri = "file://" + os.path.join(root, "big.vhd")
    lines = []
    # 25 quick edit + references cycles on 2 MB.
    server = Server(corvane, root)
    idle = server.rss()
    text = package(40000)
    server.open(uri, text)
    server.wait_diagnostics(uri)
    for cycle in range(25):
        changed = 1 + (cycle * 997) % 40000
        text = package(40000, (changed, cycle + 1))
        server.change(uri, cycle + 2, [{"text": text}])
        server.ask("textDocument/references", references_params(uri, 20001, 13))
    lines.append(f"25 edit+references cycles on {len(text) / 1e6:.1f} MB: peak {peak_since(server, idle, len(text)):.1f} B/B, "
                 f"RSS {server.rss() >> 20} MiB")
    server.close(uri)
    time.sleep(2)
    server.ask("textDocument/hover", where(uri, 1, 1))
    lines.append(f"  after didClose: RSS {(server.rss() - idle) >> 20} MiB above idle")
    server.stop()
    # 8 MiB whole-text change then documentSymbol at once.
    server = Server(corvane, root)
    idle = server.rss()
    constants = int((8 << 20) / 44)
    text = package(constants)
    server.open(uri, text)
    server.wait_diagnostics(uri)
    text = package(constants, (constants // 2, 7))
    server.change(uri, 2, [{"text": text}])
    server.ask("textDocument/documentSymbol", {"textDocument": {"uri": uri}})
    lines.append(f"8 MiB whole-text change, then documentSymbol: peak {peak_since(server, idle, len(text)):.1f} B/B")
    server.stop()
    # 8 MiB closed 3 s after didOpen.
    server = Server(corvane, root)
    idle = server.rss()
    server.open(uri, text)
    time.sleep(3)
    server.close(uri)
    worst = 0
    for _ in range(20):
        time.sleep(1)
        worst = max(worst, server.rss() - idle)
    lines.append(f"8 MiB closed 3 s after didOpen: RSS up to {worst >> 20} MiB above idle over 20 s after, "
                 f"{(server.rss() - idle) >> 20} MiB at the end")
    server.stop()
    return "\n    ".join(lines)


SCENARIOS = {"references": scenario_references, "held": scenario_held, "first": scenario_first,
             "memory": scenario_memory}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("corvane", nargs="+")
    parser.add_argument("--scenario", default="references,first,memory")
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--constants", type=int, default=40000)
    parser.add_argument("--edits", type=int, default=6)
    parser.add_argument("--pause", type=float, default=0, help="seconds before each edit of the references scenario")
    parser.add_argument("--saved", action="store_true", help="the package is also the project's file on disk")
    parser.add_argument("--seconds", type=int, default=60)
    args = parser.parse_args()
    corvanes = [os.path.abspath(c) for c in args.corvane]
    with tempfile.TemporaryDirectory() as scratch:
        root = project(scratch)
        for name in args.scenario.split(","):
            for run in range(args.runs):
                for corvane in (corvanes if run % 2 == 0 else corvanes[::-1]):
                    print(f"{name} run {run + 1}, {corvane}:\n    {SCENARIOS[name](corvane, root, args)}", flush=True)


if __name__ == "__main__":
    main()
