#!/usr/bin/env bash
# The main job end to end: installs what is missing, builds, creates the demo shop (SQLite) in
# out/demo/, starts a loopback FTP server standing in for the recipient, stores the export
# settings in the demo database, runs `kestrovan BAZA=demo IDENT=demo` unattended (no display
# needed) and shows what arrived. Everything it writes stays under out/demo/; run it again at will.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
scripts/install-deps.sh
scripts/build.sh
build="$root/${KV_BUILD_DIR:-build}"

out="$root/out/demo"
mkdir -p "$out"
# The program's folders and files, all inside out/demo/ (nothing of the user's is touched).
export KV_CONNECTIONS="$out/connections.ini"
export KV_PROGRAM_DIR="$out/program"
export KV_REG_HKCU_DIR="$out/reg"
export KV_RUNTIME_DIR="$out/run"
export XDG_CONFIG_HOME="$out/config"
export KV_KNOWN_HOSTS="$out/config/known_hosts"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$KV_PROGRAM_DIR" "$KV_RUNTIME_DIR" "$out/eksport" "$out/raporty"
chmod 700 "$KV_RUNTIME_DIR"

echo "== demo shop"
start="$(date -d '-95 days' +%F)"
"$build/tools/demoshop/kvdemo" --sqlite "$out/demo.db" --force --start "$start" --days 95 --connection demo

echo "== recipient: loopback FTP server"
scripts/server-ftp.sh start "$out/ftp"
trap 'scripts/server-ftp.sh stop "$out/ftp"' EXIT
ftproot="$(sed -n 's/^ROOT=//p' "$out/ftp/env")"
rm -f "$ftproot"/*.zip "$out"/eksport/*.zip
"$build/tools/kvnustawienia/kvustawienia" --connection demo --user demo --shop DEMO01 --folder "$out/eksport" \
  --server-env "$out/ftp/env" --remote-folder ./ --weekly --monthly --day 1

echo "== unattended run: kestrovan BAZA=demo IDENT=demo (every log line pauses 0.5 s)"
log="$KV_PROGRAM_DIR/KVN.log"
lines_before=0
[[ -f "$log" ]] && lines_before=$(wc -l < "$log")
set +e
"$build/export/kestrovan" BAZA=demo IDENT=demo
status=$?
set -e
echo "exit code: $status"
echo
echo "== log of this run ($log)"
tail -n +"$((lines_before + 1))" "$log" | tr -d '\r'

echo
echo "== arrived at the recipient ($ftproot)"
shopt -s nullglob
packages=("$ftproot"/*.zip)
if [[ ${#packages[@]} -eq 0 ]]; then
  echo "no package arrived" >&2
  exit 1
fi
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"; scripts/server-ftp.sh stop "$out/ftp"' EXIT
for p in "${packages[@]}"; do
  echo "-- package $(basename "$p")"
  7z l "$p" | sed -n '/^-----/,/^-----/p'
  7z e -y -o"$tmp/$(basename "$p")" "$p" >/dev/null
  for dat in "$tmp/$(basename "$p")"/*.dat; do
    echo "   first lines of $(basename "$dat") (CP852 -> UTF-8):"
    iconv -f CP852 -t UTF-8 "$dat" | sed -n '1,5{s/\r$//;s/^/     /;p}'
  done
done
echo
echo "log: $log"
exit "$status"
