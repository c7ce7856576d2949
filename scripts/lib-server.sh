# Shared parts of the loopback test servers (sourced by scripts/server-*.sh).
# server_init "$@" sets cmd, conn (DIR made absolute: the connection file env) and dir (where
# the server keeps its state; DIR itself unless the script calls private_state); a script sets
# pidfile before it uses running/stop/start_on_free_port (pg defines its own running and stop)
# and ends with server_main.

server_usage() { echo "usage: $0 start|stop DIR" >&2; exit 2; }

server_init() {
  cmd="${1:-}"; dir="${2:-}"
  if [[ -z "$cmd" || -z "$dir" ]]; then server_usage; fi
  mkdir -p "$dir"
  dir="$(cd "$dir" && pwd)"
  conn="$dir"
  private=0
  conn_files=(env)
}

# Moves the server's state out of DIR into a folder of its own under the system's temporary
# folder, for servers that run under another account (postgres, the SFTP account): DIR may lie
# where that account cannot enter (a clone in a private home folder). The folder is made on
# start (mode 711: others may pass, not list), named in DIR/state, and removed by stop.
state_root=/tmp
private_state() {
  private=1
  local named=""
  [[ -f "$conn/state" ]] && named="$(cat "$conn/state")"
  if [[ -n "$named" && -d "$named" && "$named" == "$state_root"/kv-server-* ]]; then
    dir="$named"
  elif [[ "$cmd" == start ]]; then
    dir="$(mktemp -d "$state_root/kv-server-$(basename "$conn").XXXXXX")"
    chmod 711 "$dir"
    echo "$dir" > "$conn/state"
  else
    dir=""
  fi
}

# After stop: the private state folder goes, and with it the connection files (conn_files).
remove_private_state() {
  (( private )) || return 0
  if [[ -n "$dir" && -d "$dir" && "$dir" == "$state_root"/kv-server-* ]]; then rm -rf "$dir"; fi
  rm -f "$conn/state"
  local f
  for f in "${conn_files[@]}"; do rm -f "$conn/$f"; done
}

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
  /usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()'
}

listening() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

# Waits until the server of pidfile answers on that port; false when it died first or never answered.
wait_listening() {
  for _ in $(seq 100); do
    listening "$1" && break
    running || break
    sleep 0.05
  done
  running && listening "$1"
}

# Runs "LAUNCH PORT" (which starts the server in the background and writes pidfile) on a
# free port until one answers; sets port ("" when five tries failed).
start_on_free_port() {
  port=""
  for _ in 1 2 3 4 5; do
    port="$(free_port)"
    "$1" "$port"
    wait_listening "$port" && return 0
    stop; port=""
  done
  return 1
}

# Writes DIR/env from stdin in one step (readers never see half a file).
write_env() {
  cat > "$conn/env.part"
  if [[ -n "${1:-}" ]]; then chmod "$1" "$conn/env.part"; fi
  mv "$conn/env.part" "$conn/env"
}

server_main() {
  case "$cmd" in
    start) start ;;
    stop)
      if [[ -n "$dir" ]]; then stop; fi
      remove_private_state
      ;;
    *) server_usage ;;
  esac
}
