#!/usr/bin/env bash
# Loopback SFTP server with only an RSA host key and RSA user keys: server-sftp-rsa.sh start|stop DIR.
# DIR/env also holds USER_KEY, the private half of an RSA key pair the server takes.
exec "$(cd "$(dirname "$0")" && pwd)/server-sftp.sh" --rsa "$@"
