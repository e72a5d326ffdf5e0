#!/usr/bin/env python3
"""Clients that ask for large answers and never read them: CLIENTS clients (400 by default) each
send a `lint` of a text of about 63 KB full of errors, whose answer is about 1.5 MB, and read nothing.
Prints how many answer bytes wait in the clients' receiving queues, how far the machine's available
memory fell, and how long another client's `info` takes meanwhile. Run it in the server's
directory (its socket corvane.sock).

  bench/generate_project.py /tmp/proj --files 100 && (cd /tmp/proj && corvane server &)
  cd /tmp/proj && bench/server_unread.py [CLIENTS]
"""
import array
import fcntl
import json
import socket
import sys
import termios
import time


def connect():
    client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    client.connect("corvane.sock")
    return client


def available_memory() -> int:
    with open("/proc/meminfo") as meminfo:
        for line in meminfo:
            if line.startswith("MemAvailable:"):
                return int(line.split()[1]) * 1024
    return 0


def waiting(client) -> int:
    """Bytes in the client's receiving queue."""
    size = array.array("i", [0])
    fcntl.ioctl(client.fileno(), termios.FIONREAD, size)
    return size[0]


def ask(request: bytes) -> bytes:
    with connect() as client:
        client.sendall(request)
        answer = b""
        while chunk := client.recv(1 << 16):
            answer += chunk
        return answer


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 400
    text = ("entity e is ;\n" * 4500)[:63_000]  # an error a line
    request = json.dumps({"jsonrpc": "2.0", "method": "lint", "params": [text, "unread.vhd"], "id": 1}).encode()
    answer = len(ask(request))
    print(f"one lint of {len(text) >> 10} KB: answer {answer / 1e6:.1f} MB")
    info = b'{"jsonrpc":"2.0","method":"info","params":[],"id":0}'
    before = available_memory()
    clients = []
    for _ in range(count):
        client = connect()
        client.sendall(request)
        clients.append(client)
    # Until the server has written what it will write: the queues stop growing for five seconds.
    held, most, still, end = 0, 0, 0, time.monotonic() + 300
    while (held == 0 or still < 10) and time.monotonic() < end:
        time.sleep(0.5)
        now = sum(waiting(client) for client in clients)
        still = still + 1 if now == held else 0
        held = now
        most = max(most, held)
    fell = before - available_memory()
    started = time.monotonic()
    ask(info)
    took = time.monotonic() - started
    print(f"{count} clients that never read: {held / 1e6:.0f} MB waiting in their queues (at most {most / 1e6:.0f} MB), available memory "
          f"fell {fell / 1e6:.0f} MB; another client's info took {took * 1000:.0f} ms")
    for client in clients:
        client.close()


if __name__ == "__main__":
    main()
