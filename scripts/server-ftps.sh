#!/usr/bin/env bash
# Loopback FTPS server (explicit TLS) for tests: server-ftps.sh start|stop DIR.
# DIR/env also holds CAFILE, the test CA that signed the server's certificate.
exec "$(cd "$(dirname "$0")" && pwd)/server-ftp.sh" --tls "$@"
