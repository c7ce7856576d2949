#!/usr/bin/env bash
# Loopback PostgreSQL server for tests: server-pg.sh start|stop DIR
# A throwaway cluster on a free 127.0.0.1 port (TCP only, scram passwords), kept in a private
# folder under /tmp that stop removes (the postgres account runs it when started as root).
# start writes DIR/env: HOST PORT USER PASSWORD PGHOST PGPORT PGUSER PGPASSFILE
# (DIR/pgpass is a libpq password file, mode 600).
set -euo pipefail
source "$(cd "$(dirname "$0")" && pwd)/lib-server.sh"
server_init "$@"
private_state
conn_files+=(pgpass)
bin=/usr/lib/postgresql/15/bin
data="$dir/data"

# initdb and the server refuse to run as root: use the postgres account then.
as_pg() {
  if [[ "$(id -u)" == 0 ]]; then runuser -u postgres -- "$@"; else "$@"; fi
}

running() { [[ -f "$data/PG_VERSION" ]] && as_pg "$bin/pg_ctl" -D "$data" status >/dev/null 2>&1; }

stop() {
  if running; then
    as_pg "$bin/pg_ctl" -D "$data" -m fast -w -t 30 stop >/dev/null 2>&1 || true
  fi
}

start() {
  if running && [[ -f "$conn/env" ]]; then return 0; fi
  stop
  rm -f "$conn/env"
  umask 077
  [[ -f "$dir/password" ]] || openssl rand -hex 12 > "$dir/password"
  umask 022
  if [[ ! -f "$data/PG_VERSION" ]]; then
    rm -rf "$data"
    mkdir -p "$data"
    local pwfile="$dir/initdb.pw"
    cp "$dir/password" "$pwfile"
    if [[ "$(id -u)" == 0 ]]; then chown -R postgres: "$data" "$pwfile"; chmod 700 "$data"; fi
    as_pg "$bin/initdb" -D "$data" -U postgres --pwfile="$pwfile" --auth-local=trust \
      --auth-host=scram-sha-256 -E UTF8 --locale=C.UTF-8 --no-sync >"$dir/initdb.log" 2>&1 \
      || { cat "$dir/initdb.log" >&2; exit 1; }
    rm -f "$pwfile"
  fi
  local port
  for _ in 1 2 3; do
    port="$(free_port)"
    if as_pg "$bin/pg_ctl" -D "$data" -l "$data/server.log" -w -t 30 \
        -o "-c listen_addresses=127.0.0.1 -p $port -c unix_socket_directories='' -c fsync=off" start >/dev/null 2>&1; then
      break
    fi
    port=""
  done
  [[ -n "$port" ]] || { cat "$data/server.log" >&2 2>/dev/null || true; echo "postgres did not start" >&2; exit 1; }
  local pw; pw="$(cat "$dir/password")"
  umask 077
  echo "127.0.0.1:$port:*:postgres:$pw" > "$conn/pgpass"
  {
    echo "HOST=127.0.0.1"
    echo "PORT=$port"
    echo "USER=postgres"
    echo "PASSWORD=$pw"
    echo "PGHOST=127.0.0.1"
    echo "PGPORT=$port"
    echo "PGUSER=postgres"
    echo "PGPASSFILE=$conn/pgpass"
  } | write_env 600
  umask 022
}

server_main
