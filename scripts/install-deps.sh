#!/usr/bin/env bash
# Installs the Debian packages the project builds and tests with. Fast when all are present.
set -euo pipefail
PKGS=(qt6-base-dev qt6-charts-dev libqt6opengl6-dev libxkbcommon-dev qt6-qpa-plugins
  xvfb xauth x11-utils imagemagick poppler-utils xdotool openbox
  libcurl4-openssl-dev libssl-dev python3-pyftpdlib python3-openssl openssh-server libssh-dev python3-aiosmtpd
  qt6-translations-l10n p7zip-full unzip libsqlite3-dev sqlite3 postgresql libpq-dev libicu-dev libxlsxwriter-dev python3-openpyxl libqrencode-dev zbar-tools
  cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev ccache fonts-dejavu-core fonts-liberation)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
