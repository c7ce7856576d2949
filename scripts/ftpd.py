#!/usr/bin/python3
"""Loopback FTP / FTPS server for tests (pyftpdlib).

Binds 127.0.0.1 on a free port, writes the port to --port-file once it listens,
serves --root read-write to one user, and to two more with the same password and folder that
behave like locked-down servers: USER-bezsize is refused SIZE ("550 SIZE not allowed", as
vsftpd answers in ASCII mode), USER-tylkolist is refused SIZE and MLST as unknown commands
(only the folder's listing tells what is there). With --cert/--key it speaks explicit TLS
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


def refusing(handler, user):
    class Refusing(handler):
        def ftp_SIZE(self, path):
            if self.username in (user + "-bezsize", user + "-tylkolist"):
                self.respond("550 SIZE not allowed.")
                return
            return super().ftp_SIZE(path)

        def ftp_MLST(self, path):
            if self.username == user + "-tylkolist":
                self.respond('500 Command "MLST" not understood.')
                return
            return super().ftp_MLST(path)

    return Refusing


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
    for user in (a.user, a.user + "-bezsize", a.user + "-tylkolist"):
        auth.add_user(user, password, a.root, perm="elradfmwMT")
    handler = refusing(tls_handlers(a.cert, a.key) if a.cert else FTPHandler, a.user)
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
