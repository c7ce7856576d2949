#!/usr/bin/env bash
# Writes docs/kvraport/OPCJE.md anew: the options of every report kvraport runs, as
# `kvraport --options` reads them from the report windows on a small demo shop (the test
# tools/kvraport holds the file to the program's output).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${KV_BUILD_DIR:-build}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export KV_CONNECTIONS="$tmp/connections.ini" KV_REG_HKCU_DIR="$tmp/reg" KV_REG_HKLM_DIR="$tmp/hklm"
export XDG_CONFIG_HOME="$tmp/config" QT_QPA_PLATFORM=offscreen
"$build/tools/demoshop/kvdemo" --sqlite "$tmp/demo.db" --goods 20 --documents 60 --days 30 --connection demo >/dev/null
{
  echo "# Options of report parameter files"
  echo
  echo "Every option a report parameter file may give, report by report: its name (\`ParamName:\`),"
  echo "the filter window's label of the field it stands for, and its values (a list's entries as"
  echo "\"place text\", the place counted from 0, which is what the file gives; the goods choice"
  echo "\`Wybor\` by its mode number). Written by \`scripts/opcje-raportow.sh\` from"
  echo "\`kvraport --options\` on the demo shop; the installation's own names (price levels, say) may"
  echo "differ in a shop. See README, \"Scheduled reports\"."
  echo
  echo "<!-- kvraport --options -->"
  "$build/tools/kvraport/kvraport" --connection demo --user demo --options
} > docs/kvraport/OPCJE.md
echo "docs/kvraport/OPCJE.md written"
