#!/usr/bin/env bash
# Follows the README's "Your own shop" as a newcomer would: its sh blocks run as written, in
# order, in one shell with a home of their own; only the first block (the shop's values) is
# replaced. Once for SQLite and once for PostgreSQL (a database made by the superuser, used
# through a login of its own), with the loopback FTP server as the recipient. Then what the
# newcomer should have: the package on the server, the scheduled PDF, the printed invoice, the
# log in the user's folder, cron's lines working in cron's bare environment.
#
#   wlasny_sklep.sh SOURCE_DIR BUILD_DIR SERVERS_DIR
set -euo pipefail
src=$1
bin=$2
servers=$3
readme="$src/README.md"
work="$(mktemp -d "$bin/readme-wlasny-sklep.XXXXXX")"
pg_env="$servers/pg/env"
ftp_env="$servers/ftp/env"
val() { sed -n "s/^$2=//p" "$1"; }
# Whether a PDF's text holds the text (grep reads a whole file: no pipe to break under pipefail).
pdf_ma() {
  pdftotext -layout "$1" "$1.txt" && grep -q -- "$2" "$1.txt"
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The section's sh blocks, each into its own file, named by its order and the engine it is
# for ("all" unless an <!-- sqlite --> or <!-- postgresql --> line stands right before it).
blocks="$work/blocks"
mkdir -p "$blocks"
awk -v out="$blocks" '
  /^## / { in_section = ($0 == "## Your own shop") ; next }
  !in_section { next }
  /^<!-- (sqlite|postgresql) -->$/ { tag = $2; next }
  /^```sh$/ { n++; file = sprintf("%s/%02d-%s.sh", out, n, tag ? tag : "all"); tag = ""; inblock = 1; next }
  /^```$/ && inblock { inblock = 0; close(file); next }
  inblock { print > file; next }
  /[^ ]/ { tag = "" }
' "$readme"
first="$(ls "$blocks" | head -n 1)"
[[ -n "$first" ]] || fail "README has no sh blocks under \"## Your own shop\""
grep -q '^PREFIX=' "$blocks/$first" || fail "the first block does not set the shop's values"
rm "$blocks/$first"
for k in sqlite postgresql; do
  compgen -G "$blocks/*-$k.sh" > /dev/null || fail "no block for $k"
done

pg_db="kv_readme_$$"
pg_login="kv_readme_login_$$"
pg_admin_pass="$(val "$pg_env" PGPASSFILE)"
pg_sql() { PGPASSFILE="$pg_admin_pass" psql -X -q -h "$(val "$pg_env" HOST)" -p "$(val "$pg_env" PORT)" -U postgres "$@"; }
cleanup() {
  pg_sql -d postgres -c "DROP DATABASE IF EXISTS $pg_db" -c "DROP ROLE IF EXISTS $pg_login" >/dev/null 2>&1 || true
  [[ -n "${KV_KEEP_WORK:-}" ]] || rm -rf "$work"
}
trap cleanup EXIT

ftp_root="$(val "$ftp_env" ROOT)"

run_engine() {
  local engine=$1 code=$2
  local e="$work/$engine"
  local home="$e/home" prefix="$e/prefix"
  mkdir -p "$home" "$e/bin" "$e/run"
  chmod 700 "$e/run"
  # cron's table, kept in the home folder (the machine's own crontab is not touched).
  cat > "$e/bin/crontab" <<'EOS'
#!/bin/sh
case "$1" in
  -l) [ -f "$HOME/crontab.txt" ] && cat "$HOME/crontab.txt" ;;
  -) cat > "$HOME/crontab.new" && mv "$HOME/crontab.new" "$HOME/crontab.txt" ;;  # read whole, as crontab does
  *) echo "crontab: unexpected $*" >&2; exit 2 ;;
esac
EOS
  chmod 755 "$e/bin/crontab"

  # The shop: the demo generator's, with documents up to today.
  local start; start="$(date -d '-95 days' +%F)"
  if [[ $engine == sqlite ]]; then
    "$bin/tools/demoshop/kvdemo" --sqlite "$e/sklep.db" --force --start "$start" --days 95 >/dev/null
  else
    pg_sql -d postgres -c "CREATE DATABASE $pg_db"
    PGPASSFILE="$pg_admin_pass" "$bin/tools/demoshop/kvdemo" \
      --pg "host=$(val "$pg_env" HOST) port=$(val "$pg_env" PORT) dbname=$pg_db user=postgres" \
      --start "$start" --days 95 >/dev/null
    # The database's owner knows their own password.
    cp "$pg_admin_pass" "$home/.pgpass"
    chmod 600 "$home/.pgpass"
  fi
  rm -f "$ftp_root/$code"*

  {
    echo "set -e"
    echo "PREFIX='$prefix'"
    echo "SKLEP=Sklep1"
    echo "UZYTKOWNIK=demo"
    echo "BAZA='$e/sklep.db'"
    echo "PG_HOST=$(val "$pg_env" HOST) PG_PORT=$(val "$pg_env" PORT) PG_BAZA=$pg_db PG_ADMIN=postgres"
    echo "PG_LOGIN=$pg_login PG_HASLO='haslo-$$'"
    echo "KOD_SKLEPU=$code"
    echo "FTP_HOST=$(val "$ftp_env" HOST) FTP_PORT=$(val "$ftp_env" PORT) FTP_USER=$(val "$ftp_env" USER) FTP_HASLO='$(val "$ftp_env" PASSWORD)'"
    echo "cd '$src'"
    for b in "$blocks"/*.sh; do
      case "$b" in *-all.sh | *-"$engine".sh) cat "$b"; echo ;; esac
    done
  } > "$e/readme.sh"
  # cmake --install is run from the source tree: its "build" is this build folder.
  sed -i "s#cmake --install build #cmake --install '$bin' #" "$e/readme.sh"

  local path="$e/bin:/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"
  env -i HOME="$home" PATH="$path" LOGNAME="$(id -un)" USER="$(id -un)" KV_RUNTIME_DIR="$e/run" \
    bash "$e/readme.sh" > "$e/out.txt" 2>&1 || { cat "$e/out.txt" >&2; fail "$engine: a README block failed"; }

  # The nightly export reached the recipient.
  local zips=("$ftp_root/$code"*.zip)
  [[ -f "${zips[0]}" ]] || { cat "$e/out.txt" >&2; fail "$engine: no package on the FTP server"; }
  7z l "${zips[0]}" > "$e/zip.txt" && grep -q "\.dat$" "$e/zip.txt" || fail "$engine: the package holds no data file"
  # Each program run by hand ended with exit code 0.
  [[ $(grep -c "^exit code 0$" "$e/out.txt") == $(cat "$blocks"/*.sh | grep -c 'echo "exit code \$?"') ]] \
    || { cat "$e/out.txt" >&2; fail "$engine: a program run by hand did not end with exit code 0"; }
  # Its log in the user's data folder, none beside the installed program.
  grep -q "|Uruchomiono program" "$home/.local/share/kestrovan/KVN.log" || fail "$engine: no log in ~/.local/share/kestrovan"
  [[ ! -e "$prefix/bin/KVN.log" ]] || fail "$engine: a log beside the installed program"

  # The scheduled report, a PDF with the report's text.
  local pdfs=("$home/raporty"/obroty_*.pdf)
  [[ -f "${pdfs[0]}" ]] || fail "$engine: no report PDF in ~/raporty"
  pdf_ma "${pdfs[0]}" "Obroty magazynowe" || fail "$engine: the report PDF does not read as the turnover report"

  # The printed invoice.
  [[ -f "$home/faktura.pdf" ]] || fail "$engine: no faktura.pdf"
  pdf_ma "$home/faktura.pdf" "Faktura VAT nr FV 1/DEMO" || fail "$engine: the invoice PDF lacks its number"

  # cron's lines, run as cron runs them: a bare environment, /bin/sh, PATH /usr/bin:/bin.
  [[ $(grep -c . "$home/crontab.txt") == 2 ]] || fail "$engine: crontab should hold two lines"
  local line cmd n=0
  while IFS= read -r line; do
    n=$((n + 1))
    cmd="$(echo "$line" | cut -d' ' -f6-)"
    env -i HOME="$home" LOGNAME="$(id -un)" SHELL=/bin/sh PATH=/usr/bin:/bin KV_RUNTIME_DIR="$e/run" \
      /bin/sh -c "$cmd" > "$e/cron$n.out" 2>&1 || { cat "$e/cron$n.out" >&2; fail "$engine: cron line $n failed: $line"; }
    # cron mails whatever a job prints: the lines print nothing.
    [[ ! -s "$e/cron$n.out" ]] || { cat "$e/cron$n.out" >&2; fail "$engine: cron line $n printed something"; }
  done < "$home/crontab.txt"
  grep -q "Żaden automatyczny eksport nie jest teraz należny" "$home/.local/share/kestrovan/KVN.log" \
    || fail "$engine: the second nightly run did not find the periods sent"
  [[ -s "$home/kvraport.log" ]] || fail "$engine: cron's kvraport wrote no log"
  if grep -qv '^[0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\} [0-9]\{2\}:[0-9]\{2\}:[0-9]\{2\} kvraport: ' "$home/kvraport.log"; then
    cat "$home/kvraport.log" >&2
    fail "$engine: a kvraport log line without its date and time"
  fi

  # One print project of its own beside the installed program: the invoice prints with it, the
  # correction with the installed one.
  if [[ $engine == sqlite ]]; then
    mkdir -p "$prefix/bin/Dokumenty"
    sed 's/NieFakturaZaliczkowa{Faktura VAT}/NieFakturaZaliczkowa{Faktura VAT SKLEPU}/' \
      "$prefix/share/kestrovan/Dokumenty/Faktura.m5p" > "$prefix/bin/Dokumenty/Faktura.m5p"
    local korekta
    korekta="$(sqlite3 "$e/sklep.db" "SELECT MIN(DokId) FROM Dok WHERE NrDok = 'FK 1/DEMO'")"
    env -i HOME="$home" PATH=/usr/bin:/bin KV_RUNTIME_DIR="$e/run" "$prefix/bin/kvdruk" --connection Sklep1 \
      --user demo --id "$korekta" --pdf "$e/wlasny.pdf" > "$e/druk.out" 2>&1 || { cat "$e/druk.out" >&2; fail "the correction not printed"; }
    pdf_ma "$e/wlasny.pdf" "FK 1/DEMO" || fail "the correction's PDF lacks its number"
    ! pdf_ma "$e/wlasny.pdf" "Faktura VAT SKLEPU" || fail "the correction took the invoice's project"
    env -i HOME="$home" PATH=/usr/bin:/bin KV_RUNTIME_DIR="$e/run" "$prefix/bin/kvdruk" --connection Sklep1 \
      --user demo --number "FV 1/DEMO" --pdf "$e/wlasny.pdf" > "$e/druk.out" 2>&1
    pdf_ma "$e/wlasny.pdf" "Faktura VAT SKLEPU nr FV 1/DEMO" || fail "the invoice did not take the project beside the program"
    rm -r "$prefix/bin/Dokumenty"
  fi

  # Every installed program answers --help with exit code 0, and carries no debugging symbols.
  local p
  for p in kestrovan kvraport kvdruk kvustawienia kvdemo; do
    env -i HOME="$home" PATH=/usr/bin:/bin KV_RUNTIME_DIR="$e/run" "$prefix/bin/$p" --help > "$e/help.txt" 2>&1 \
      || fail "$engine: $p --help failed"
    [[ -s "$e/help.txt" ]] || fail "$engine: $p --help printed nothing"
    readelf -S "$prefix/bin/$p" > "$e/sekcje.txt"
    ! grep -q "\.debug_info" "$e/sekcje.txt" || fail "$engine: $p is not stripped"
  done
  echo "$engine: package $(basename "${zips[0]}"), report $(basename "${pdfs[0]}"), faktura.pdf"
}

run_engine sqlite RS59
run_engine postgresql RP59

# The runtime packages README lists give every library the programs link to directly.
listed="$(sed -n '/^    apt-get install --no-install-recommends /,/^$/p' "$readme" | tr -d '\\' |
  sed 's/apt-get install --no-install-recommends//' | tr -s ' \n' '\n' | grep -v '^$')"
[[ -n "$listed" ]] || fail "README lists no runtime packages"
base="libc6 libstdc++6 libgcc-s1"  # every Debian system has them
declare -a needs=() paths=()
for p in kestrovan kvraport kvdruk kvustawienia kvdemo; do
  exe="$work/sqlite/prefix/bin/$p"
  found="$(ldd "$exe")"
  for lib in $(objdump -p "$exe" | awk '/NEEDED/ && $2 !~ /^ld-linux/ {print $2}'); do
    path="$(awk -v l="$lib" '$1 == l {print $3}' <<< "$found")"
    [[ -n "$path" ]] || fail "$p: $lib not found"
    needs+=("$p $lib $path")
    paths+=("$path" "$(readlink -f "$path")")
  done
done
# dpkg knows a library by the path its package installed (/usr/lib or /lib): one query reads
# its file lists once for every library ("package[:arch]: path" lines, the first one counts).
declare -A pkg_of=()
while IFS= read -r line; do
  [[ "$line" == *": /"* ]] || continue
  f="/${line#*: /}"
  [[ -n "${pkg_of[$f]:-}" ]] || pkg_of[$f]="${line%%:*}"
done < <(printf '%s\n' "${paths[@]}" | sort -u | xargs -d '\n' dpkg -S 2>/dev/null || true)
for n in "${needs[@]}"; do
  read -r p lib path <<< "$n"
  pkg="${pkg_of[$(readlink -f "$path")]:-${pkg_of[$path]:-}}"
  if ! grep -qx -- "$pkg" <<< "$listed"$'\n'"${base// /$'\n'}"; then
    fail "$p needs $lib from $pkg, which README's runtime package list lacks"
  fi
done
echo "README \"Your own shop\" followed for SQLite and PostgreSQL"
