#!/usr/bin/env bash
# Loopback SMTP server for tests (aiosmtpd, mail kept in a Maildir): server-smtp.sh start|stop DIR
# start writes DIR/env: HOST PORT ROOT MAILDIR (ROOT and MAILDIR are both DIR/mail).
set -euo pipefail
cmd="${1:-}"; dir="${2:-}"
if [[ -z "$cmd" || -z "$dir" ]]; then
  echo "usage: $0 start|stop DIR" >&2; exit 2
fi
mkdir -p "$dir"
dir="$(cd "$dir" && pwd)"
pidfile="$dir/server.pid"

# A killed server may linger as a zombie until it is reaped: count that as gone.
alive() { local st; st="$(ps -o stat= -p "$1" 2>/dev/null)" && [[ -n "$st" && "$st" != Z* ]]; }
running() { [[ -f "$pidfile" ]] && alive "$(cat "$pidfile")"; }

stop() {
  if running; then
    local pid; pid="$(cat "$pidfile")"
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do alive "$pid" || break; sleep 0.05; done
    alive "$pid" && kill -9 "$pid" 2>/dev/null || true
  fi
  rm -f "$pidfile"
}

free_port() {
  /usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'
}

start() {
  if running && [[ -f "$dir/env" ]]; then return 0; fi
  stop
  rm -f "$dir/env"
  mkdir -p "$dir/mail/cur" "$dir/mail/new" "$dir/mail/tmp"
  local port=""
  for _ in 1 2 3 4 5; do
    port="$(free_port)"
    setsid /usr/bin/python3 -m aiosmtpd -n -l "127.0.0.1:$port" \
      -c aiosmtpd.handlers.Mailbox "$dir/mail" >"$dir/server.log" 2>&1 < /dev/null &
    echo $! > "$pidfile"
    for _ in $(seq 100); do
      if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then break; fi
      running || break
      sleep 0.05
    done
    if running && (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then break; fi
    stop; port=""
  done
  [[ -n "$port" ]] || { cat "$dir/server.log" >&2; echo "smtp server did not start" >&2; exit 1; }
  {
    echo "HOST=127.0.0.1"
    echo "PORT=$port"
    echo "ROOT=$dir/mail"
    echo "MAILDIR=$dir/mail"
  } > "$dir/env.part"
  mv "$dir/env.part" "$dir/env"
}

case "$cmd" in
  start) start ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop DIR" >&2; exit 2 ;;
esac
