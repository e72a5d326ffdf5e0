#!/usr/bin/env python3
"""Resident memory of a running `corvane server` under two loads that once made it grow without
bound: sixteen clients each sending a 60 MiB lint request at once (mostly comments, so that
the bytes held for the requests themselves are measured rather than their parse), and five runs in a row of one
batch of 100,000 completion requests. Run it in the server's directory (its socket corvane.sock);
prints the server's resident memory (VmRSS, and the most it has had, VmHWM) before and after each.

  bench/generate_project.py /tmp/proj --files 1000 && (cd /tmp/proj && corvane server &)
  cd /tmp/proj && bench/server_memory.py [batch-only]
"""
import json
import socket
import sys
import threading
import time


def connect():
    client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    client.connect("corvane.sock")
    return client


def ask(request: bytes) -> int:
    """Sends the request and reads the whole answer: its size in bytes."""
    with connect() as client:
        client.sendall(request)
        size = 0
        while True:
            chunk = client.recv(1 << 20)
            if not chunk:
                return size
            size += len(chunk)


def memory(pid: int) -> str:
    with open(f"/proc/{pid}/status") as status:
        fields = dict(line.split(":", 1) for line in status if line.startswith(("VmRSS", "VmHWM")))
    return ", ".join(f"{key} {int(value.split()[0]) // 1024} MB" for key, value in sorted(fields.items()))


def main():
    info = json.loads(ask_text(b'{"jsonrpc":"2.0","method":"info","params":[],"id":0}'))
    pid = info["result"]["processPID"]
    print(f"server {pid} at the start: {memory(pid)}")

    if "batch-only" in sys.argv:
        return batches(pid)
    # Mostly comment lines: what is measured is the request bytes the server holds, not a parse.
    text = "entity e is end;\n" + ("-- " + "x" * 76 + "\n") * ((60 << 20) // 80)
    sizes = []
    requests = [json.dumps({"jsonrpc": "2.0", "method": "lint", "params": [text, f"big{i}.vhd"], "id": i}).encode()
                for i in range(16)]
    started = time.monotonic()
    threads = [threading.Thread(target=lambda r=r: sizes.append(ask(r))) for r in requests]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    answered = sum(1 for size in sizes if size > 0)
    print(f"16 lint requests of 60 MiB at once: {answered} answered in {time.monotonic() - started:.1f} s; {memory(pid)}")
    batches(pid)


def batches(pid: int):
    contents = "architecture a of e is\nbegin\n  x <= un\nend;\n"
    batch = json.dumps([{"jsonrpc": "2.0", "method": "completions", "id": i,
                         "params": {"loc": {"file": "lib_0/unit_0.vhd", "contents": contents, "line": 3, "column": 10}}}
                        for i in range(100_000)]).encode()
    for run in range(1, 6):
        started = time.monotonic()
        size = ask(batch)
        print(f"batch of 100,000 completions ({len(batch) >> 20} MiB), run {run}: answer {size >> 20} MiB "
              f"in {time.monotonic() - started:.1f} s; {memory(pid)}")


def ask_text(request: bytes) -> str:
    with connect() as client:
        client.sendall(request)
        answer = b""
        while True:
            chunk = client.recv(65536)
            if not chunk:
                return answer.decode()
            answer += chunk


if __name__ == "__main__":
    main()
