#!/usr/bin/env bash
# Loopback SMTP server for tests (scripts/smtpd.py on aiosmtpd, strict about the envelope and
# the message's syntax; mail kept in a Maildir): server-smtp.sh start|stop DIR
# start writes DIR/env: HOST PORT ROOT MAILDIR (ROOT and MAILDIR are both DIR/mail).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib-server.sh"
server_init "$@"
pidfile="$dir/server.pid"

launch() {
  setsid /usr/bin/python3 "$here/smtpd.py" --port "$1" --maildir "$dir/mail" >"$dir/server.log" 2>&1 < /dev/null &
  echo $! > "$pidfile"
}

start() {
  if running && [[ -f "$dir/env" ]]; then return 0; fi
  stop
  rm -f "$dir/env"
  mkdir -p "$dir/mail/cur" "$dir/mail/new" "$dir/mail/tmp"
  start_on_free_port launch || { cat "$dir/server.log" >&2; echo "smtp server did not start" >&2; exit 1; }
  {
    echo "HOST=127.0.0.1"
    echo "PORT=$port"
    echo "ROOT=$dir/mail"
    echo "MAILDIR=$dir/mail"
  } | write_env
}

server_main
