#!/usr/bin/python3
"""Loopback FTP / FTPS server for tests (pyftpdlib).

Binds 127.0.0.1 on a free port, writes the port to --port-file once it listens,
serves --root read-write to one user. With --cert/--key it speaks explicit TLS
(AUTH TLS) and requires it on control and data connections; --implicit-port-file adds a
second listener with implicit TLS (TLS from the first byte).
"""
import argparse
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def tls_handlers(cert, key):
    from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler

    class DTPHandler(TLS_DTPHandler):
        # pyftpdlib's TLS data handler is not readable before the transfer command
        # arrives, so a client that starts the handshake at once stalls. Stay
        # readable while the handshake runs.
        def readable(self):
            if self._ssl_accepting:
                return True
            return super().readable()

    class Handler(TLS_FTPHandler):
        pass

    Handler.certfile = cert
    Handler.keyfile = key
    Handler.tls_control_required = True
    Handler.tls_data_required = True
    Handler.dtp_handler = DTPHandler
    return Handler


def implicit_handler(explicit):
    class Implicit(explicit):
        # Implicit TLS: the handshake starts as soon as the client connects.
        def handle(self):
            self.secure_connection(self.ssl_context)
            super().handle()

    return Implicit


def write_port(path, port):
    tmp = path + ".part"
    with open(tmp, "w") as f:
        f.write(str(port))
    os.replace(tmp, path)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--root", required=True)
    p.add_argument("--user", required=True)
    p.add_argument("--password-file", required=True)
    p.add_argument("--port-file", required=True)
    p.add_argument("--cert")
    p.add_argument("--key")
    p.add_argument("--implicit-port-file", help="also serve implicit TLS; its port goes here")
    a = p.parse_args()

    with open(a.password_file) as f:
        password = f.read().strip()

    auth = DummyAuthorizer()
    auth.add_user(a.user, password, a.root, perm="elradfmwMT")
    handler = tls_handlers(a.cert, a.key) if a.cert else FTPHandler
    handler.authorizer = auth
    handler.banner = "kv test server ready."
    handler.auth_failed_timeout = 0.1
    handler.passive_ports = None

    server = FTPServer(("127.0.0.1", 0), handler)
    if a.cert and a.implicit_port_file:
        # Both servers share pyftpdlib's process-wide event loop.
        implicit = FTPServer(("127.0.0.1", 0), implicit_handler(handler))
        write_port(a.implicit_port_file, implicit.socket.getsockname()[1])
    write_port(a.port_file, server.socket.getsockname()[1])
    sys.stdout.flush()
    server.serve_forever()


if __name__ == "__main__":
    main()
