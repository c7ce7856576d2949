#!/usr/bin/env bash
# Loopback SFTP server for tests (OpenSSH sshd, internal-sftp): server-sftp.sh [--rsa] start|stop DIR
# start writes DIR/env: HOST PORT USER PASSWORD ROOT HOSTKEY HOSTKEY_SHA256 AUTHORIZED_KEYS.
# With --rsa (server-sftp-rsa.sh) the server has only an RSA host key and takes only RSA user
# keys signed with rsa-sha2-256/512, as current OpenSSH does; it makes one RSA user key pair
# whose private half is DIR/user_rsa (env USER_KEY).
# Password and public-key log-in both work; the keys are the lines of AUTHORIZED_KEYS, a file
# of the server's own state folder that tests append their generated public keys to.
# The login user is the throwaway system account kvsftp (created once, no shell); its
# password is made once at random and kept readable by root only. Sessions start in ROOT,
# which lies in the server's private folder under /tmp (removed by stop), where that account
# can reach it wherever DIR is.
set -euo pipefail
source "$(cd "$(dirname "$0")" && pwd)/lib-server.sh"
rsa=0
if [[ "${1:-}" == "--rsa" ]]; then rsa=1; shift; fi
server_init "$@"
(( rsa )) && conn_files+=(user_rsa user_rsa.pub)
private_state
pidfile="$dir/sshd.pid"
user=kvsftp
secret=/var/lib/kv-test-sftp/password

ensure_user() {
  mkdir -p "$(dirname "$secret")"
  chmod 700 "$(dirname "$secret")"
  # Both SFTP servers (with every key and with only RSA keys) start side by side on a new
  # machine: one makes the account and its password while the other waits.
  local lock
  exec {lock}>"$(dirname "$secret")/lock"
  flock "$lock"
  if ! id "$user" >/dev/null 2>&1; then
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"
  fi
  if [[ ! -s "$secret" ]]; then
    (umask 077; openssl rand -hex 12 > "$secret.part" && mv "$secret.part" "$secret")
    echo "$user:$(cat "$secret")" | chpasswd
  fi
  exec {lock}>&-
}

launch() {
  cat > "$dir/sshd_config" <<CFG
ListenAddress 127.0.0.1
Port $1
HostKey $dir/hostkey
PidFile $pidfile
UsePAM no
PasswordAuthentication yes
KbdInteractiveAuthentication no
PubkeyAuthentication yes
AuthorizedKeysFile $dir/authorized_keys
PermitRootLogin no
AllowUsers $user
AllowTcpForwarding no
X11Forwarding no
StrictModes no
Subsystem sftp internal-sftp -d $dir/root
ForceCommand internal-sftp -d $dir/root
CFG
  if (( rsa )); then
    printf 'HostKeyAlgorithms rsa-sha2-512,rsa-sha2-256\nPubkeyAcceptedAlgorithms rsa-sha2-512,rsa-sha2-256\n' \
      >> "$dir/sshd_config"
  fi
  setsid /usr/sbin/sshd -D -e -f "$dir/sshd_config" >"$dir/sshd.log" 2>&1 < /dev/null &
  echo $! > "$pidfile"
}

start() {
  if running && [[ -f "$conn/env" ]]; then return 0; fi
  stop
  rm -f "$conn/env"
  ensure_user
  mkdir -p /run/sshd && chmod 755 /run/sshd
  mkdir -p "$dir/root"
  chown "$user" "$dir/root"
  chmod 777 "$dir/root"
  touch "$dir/authorized_keys"
  chmod 644 "$dir/authorized_keys"
  if (( rsa )); then
    [[ -f "$dir/hostkey" ]] || ssh-keygen -q -t rsa -b 3072 -N "" -C "kv test sftp" -f "$dir/hostkey"
    rm -f "$conn/user_rsa" "$conn/user_rsa.pub"
    ssh-keygen -q -t rsa -b 3072 -N "" -C "kv test user" -f "$conn/user_rsa"
    cat "$conn/user_rsa.pub" >> "$dir/authorized_keys"
  else
    [[ -f "$dir/hostkey" ]] || ssh-keygen -q -t ed25519 -N "" -C "kv test sftp" -f "$dir/hostkey"
  fi
  start_on_free_port launch || { cat "$dir/sshd.log" >&2; echo "sshd did not start" >&2; exit 1; }
  local fp; fp="$(ssh-keygen -lf "$dir/hostkey.pub" -E sha256 | awk '{print $2}')"
  {
    echo "HOST=127.0.0.1"
    echo "PORT=$port"
    echo "USER=$user"
    echo "PASSWORD=$(cat "$secret")"
    echo "ROOT=$dir/root"
    echo "HOSTKEY=$(cut -d' ' -f1,2 "$dir/hostkey.pub")"
    echo "HOSTKEY_SHA256=${fp#SHA256:}"
    echo "AUTHORIZED_KEYS=$dir/authorized_keys"
    if (( rsa )); then echo "USER_KEY=$conn/user_rsa"; fi
  } | write_env 600
}

server_main
