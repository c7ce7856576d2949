#!/usr/bin/env python3
"""A loopback TCP proxy that freezes like a dead network link.

Forwards every connection to TARGET until the client has sent --freeze-after bytes in all,
or sent data holding --freeze-on; from then on nothing is forwarded either way and no socket
is closed or read, so both ends wait on a link that neither breaks nor moves. Prints the
listening port on the first line of standard output; runs until killed.
"""
import argparse
import selectors
import socket
import sys


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--target", required=True, help="host:port")
    ap.add_argument("--freeze-after", type=int, default=-1, help="client bytes before the freeze")
    ap.add_argument("--freeze-on", default="", help="client text that freezes the link")
    a = ap.parse_args()
    host, port = a.target.rsplit(":", 1)
    marker = a.freeze_on.encode()

    lsock = socket.socket()
    lsock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    lsock.bind(("127.0.0.1", 0))
    lsock.listen(16)
    print(lsock.getsockname()[1], flush=True)

    sel = selectors.DefaultSelector()
    sel.register(lsock, selectors.EVENT_READ, None)
    state = {"sent": 0, "frozen": a.freeze_after == 0, "held": []}

    def freeze():
        state["frozen"] = True
        for key in list(sel.get_map().values()):
            if key.fileobj is not lsock:
                sel.unregister(key.fileobj)
                state["held"].append(key.fileobj)

    while True:
        for key, _ in sel.select():
            if key.fileobj is lsock:
                client, _ = lsock.accept()
                if state["frozen"]:
                    state["held"].append(client)
                    continue
                server = socket.create_connection((host, int(port)))
                sel.register(client, selectors.EVENT_READ, (server, True))
                sel.register(server, selectors.EVENT_READ, (client, False))
                continue
            src = key.fileobj
            dst, from_client = key.data
            data = src.recv(65536)
            if not data:
                for s in (src, dst):
                    try:
                        sel.unregister(s)
                    except (KeyError, ValueError):
                        pass
                    s.close()
                continue
            if from_client:
                limit = a.freeze_after
                if limit > 0 and state["sent"] + len(data) >= limit:
                    dst.sendall(data[: max(0, limit - state["sent"])])
                    state["sent"] = limit
                    freeze()
                    break
                if marker and marker in data:
                    freeze()
                    break
                state["sent"] += len(data)
            dst.sendall(data)


if __name__ == "__main__":
    try:
        main()
    except KeyboardInterrupt:
        sys.exit(0)
