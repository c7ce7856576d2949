#!/usr/bin/env bash
# Loopback FTP server for tests: server-ftp.sh start|stop DIR
# (server-ftps.sh runs this with --tls: explicit TLS with a test CA written to DIR).
# start writes DIR/env: HOST PORT USER PASSWORD ROOT, USER_BEZ_SIZE and USER_TYLKO_LIST (log-ins
# to the same folder that are refused SIZE, and SIZE and MLST), and for TLS CAFILE and
# IMPLICIT_PORT (a second listener with implicit TLS).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib-server.sh"
tls=0
if [[ "${1:-}" == "--tls" ]]; then tls=1; shift; fi
server_init "$@"
pidfile="$dir/server.pid"

make_certs() {
  # A test CA and a server certificate for 127.0.0.1, both made here, never reused.
  local d="$dir/tls"
  [[ -f "$d/server.pem" && -f "$d/ca.pem" ]] && return 0
  mkdir -p "$d"
  openssl req -x509 -newkey rsa:2048 -nodes -days 30 -subj "/CN=kv test CA" \
    -keyout "$d/ca.key" -out "$d/ca.pem" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
  openssl req -newkey rsa:2048 -nodes -subj "/CN=127.0.0.1" \
    -keyout "$d/server.key" -out "$d/server.csr" 2>/dev/null
  printf 'subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' > "$d/ext.cnf"
  openssl x509 -req -in "$d/server.csr" -CA "$d/ca.pem" -CAkey "$d/ca.key" -CAcreateserial \
    -days 30 -extfile "$d/ext.cnf" -out "$d/server.pem" 2>/dev/null
  chmod 600 "$d"/*.key
}

start() {
  if running && [[ -f "$dir/env" ]]; then return 0; fi
  stop
  mkdir -p "$dir/root"
  rm -f "$dir/port" "$dir/implicit_port" "$dir/env"
  umask 077
  [[ -f "$dir/password" ]] || openssl rand -hex 12 > "$dir/password"
  umask 022
  local args=(--root "$dir/root" --user kvftp --password-file "$dir/password" --port-file "$dir/port")
  if (( tls )); then
    make_certs
    args+=(--cert "$dir/tls/server.pem" --key "$dir/tls/server.key" --implicit-port-file "$dir/implicit_port")
  fi
  setsid /usr/bin/python3 "$here/ftpd.py" "${args[@]}" >"$dir/server.log" 2>&1 < /dev/null &
  echo $! > "$pidfile"
  for _ in $(seq 100); do
    if [[ -s "$dir/port" ]] && listening "$(cat "$dir/port")"; then break; fi
    running || { cat "$dir/server.log" >&2; exit 1; }
    sleep 0.05
  done
  [[ -s "$dir/port" ]] || { echo "ftp server did not start" >&2; stop; exit 1; }
  {
    echo "HOST=127.0.0.1"
    echo "PORT=$(cat "$dir/port")"
    echo "USER=kvftp"
    echo "USER_BEZ_SIZE=kvftp-bezsize"
    echo "USER_TYLKO_LIST=kvftp-tylkolist"
    echo "PASSWORD=$(cat "$dir/password")"
    echo "ROOT=$dir/root"
    if (( tls )); then
      echo "CAFILE=$dir/tls/ca.pem"
      echo "IMPLICIT_PORT=$(cat "$dir/implicit_port")"
    fi
  } | write_env
}

server_main
