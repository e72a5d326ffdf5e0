#!/usr/bin/env python3
"""Counts, over every position of the given files, the hovers on a name that find nothing, through
`CORVANE lsp` started in PROJECT_DIR. To compare two versions, run it with each binary.

Usage: bench/hover_misses.py CORVANE PROJECT_DIR FILE...
PROJECT_DIR holds corvane-config.yaml; FILEs are relative to it or absolute. A position of code
(not in a comment or a string literal) counts when an identifier character touches the cursor and
the word there is no reserved word; the hover finds nothing when the answer is null or a text
beginning "Could not".
"""
import json
import os
import subprocess
import sys

RESERVED = set("""abs access after alias all and architecture array assert assume assume_guarantee attribute
begin block body buffer bus case component configuration constant context cover default disconnect downto
else elsif end entity exit fairness file for force function generate generic group guarded if impure in
inertial inout is label library linkage literal loop map mod nand new next nor not null of on open or others
out package parameter port postponed procedure process property protected pure range record register reject
release rem report restrict restrict_guarantee return rol ror select sequence severity shared signal sla sll
sra srl strong subtype then to transport type unaffected units until use variable vmode vprop vunit wait when
while with xnor xor""".split())

def ident(c):
    return c == '_' or c.isalnum()

def send(proc, message):
    body = json.dumps(message).encode()
    proc.stdin.write(b"Content-Length: %d\r\n\r\n" % len(body) + body)
    proc.stdin.flush()

def receive(proc):
    length = None
    while True:
        line = proc.stdout.readline()
        if not line:
            raise SystemExit("server ended")
        line = line.strip()
        if not line:
            break
        if line.lower().startswith(b"content-length:"):
            length = int(line.split(b":")[1])
    # An unbuffered pipe hands back what has come so far: read until the whole body is in.
    body = b""
    while len(body) < length:
        chunk = proc.stdout.read(length - len(body))
        if not chunk:
            raise SystemExit("server ended")
        body += chunk
    return json.loads(body)

def main():
    corvane, root, files = sys.argv[1], os.path.abspath(sys.argv[2]), sys.argv[3:]
    proc = subprocess.Popen([corvane, "lsp"], cwd=root, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL)
    send(proc, {"jsonrpc": "2.0", "id": 0, "method": "initialize",
                "params": {"processId": None, "rootPath": root, "capabilities": {}}})
    while receive(proc).get("id") != 0:
        pass
    send(proc, {"jsonrpc": "2.0", "method": "initialized", "params": {}})
    total = misses = 0
    next_id = 1
    for name in files:
        path = os.path.join(root, name)
        text = open(path, encoding="utf-8", errors="replace").read()
        uri = "file://" + path
        send(proc, {"jsonrpc": "2.0", "method": "textDocument/didOpen",
                    "params": {"textDocument": {"uri": uri, "languageId": "vhdl", "version": 1, "text": text}}})
        file_total = file_misses = 0
        lines = text.split("\n")
        batch = []
        def flush():
            nonlocal file_misses
            pending = set(batch)
            while pending:
                reply = receive(proc)
                if "id" in reply and reply["id"] in pending:
                    pending.discard(reply["id"])
                    result = reply.get("result")
                    value = None if result is None else result["contents"][0]["value"]
                    if value is None or value.startswith("Could not"):
                        file_misses += 1
            batch.clear()
        for row, line in enumerate(lines):
            # Code only: the words of comments and string literals are left out.
            code = []
            quote = False
            at = 0
            while at < len(line):
                c = line[at]
                if not quote and c == "'" and at + 2 < len(line) and line[at + 2] == "'":
                    code += [False] * 3
                    at += 3
                    continue
                if c == '"':
                    quote = not quote
                    code.append(False)
                elif not quote and line.startswith("--", at):
                    code += [False] * (len(line) - at)
                    break
                else:
                    code.append(not quote)
                at += 1
            for col in range(len(line) + 1):
                if not (col < len(line) and code[col]) and not (col > 0 and code[col - 1]):
                    continue
                left = col > 0 and ident(line[col - 1])
                right = col < len(line) and ident(line[col])
                if not (left or right):
                    continue
                a = col
                while a > 0 and ident(line[a - 1]):
                    a -= 1
                b = col
                while b < len(line) and ident(line[b]):
                    b += 1
                word = line[a:b]
                if word.lower() in RESERVED or not (word[0].isalpha()):
                    continue
                file_total += 1
                # UTF-16 offset of the column
                character = len(line[:col].encode("utf-16-le")) // 2
                send(proc, {"jsonrpc": "2.0", "id": next_id, "method": "textDocument/hover",
                            "params": {"textDocument": {"uri": uri}, "position": {"line": row, "character": character}}})
                batch.append(next_id)
                next_id += 1
                if len(batch) >= 200:
                    flush()
        flush()
        print(f"{name}: {file_misses} of {file_total} name positions find nothing")
        total += file_total
        misses += file_misses
    print(f"all: {misses} of {total} name positions find nothing")
    proc.kill()

if __name__ == "__main__":
    main()
