#!/usr/bin/env python3
"""New clients of a running `corvane server` at its bound on open connections: IDLE connections
that send nothing fill it (4,096 by default, the server's bound), then a burst of NEW clients
connect at once, each with an `info` request. Prints how many of the new clients were answered and
how many were closed unanswered, and how many idle connections the server closed to make room. Run
it in the server's directory (its socket corvane.sock); it needs IDLE + NEW open files.

  (cd /tmp/proj && corvane server &)
  cd /tmp/proj && bench/connection_burst.py [IDLE] [NEW]
"""
import resource
import socket
import sys
import time


def connect():
    client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    client.connect("corvane.sock")
    return client


def main():
    idle_count = int(sys.argv[1]) if len(sys.argv) > 1 else 4096
    new_count = int(sys.argv[2]) if len(sys.argv) > 2 else 256
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))

    idle = [connect() for _ in range(idle_count)]
    time.sleep(1)  # all taken in by the server
    request = b'{"jsonrpc":"2.0","method":"info","id":1}'
    start = time.monotonic()
    new = []
    for _ in range(new_count):
        client = connect()
        try:
            client.sendall(request)
        except OSError:
            pass  # closed before the request went out: counted below
        new.append(client)
    answered = 0
    for client in new:
        client.settimeout(30)
        try:
            answer = b""
            while True:
                chunk = client.recv(65536)
                if not chunk:
                    break
                answer += chunk
        except OSError:
            answer = b""
        answered += b'"result"' in answer
        client.close()
    elapsed = time.monotonic() - start
    time.sleep(1)  # the closes asked of other loops done
    closed_idle = 0
    for client in idle:
        client.setblocking(False)
        try:
            closed_idle += client.recv(1) == b""
        except BlockingIOError:
            pass
    print(f"{new_count} new clients beside {idle_count} idle: {answered} answered, "
          f"{new_count - answered} closed unanswered, in {elapsed:.2f} s; "
          f"{closed_idle} idle connections closed to make room")
    for client in idle:
        client.close()


if __name__ == "__main__":
    main()
