#!/usr/bin/env bash
# Installs every Debian package needed to build, test and run Corvelo.
# Idempotent: apt-get runs only when something is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6svg6
  libquazip1-qt6-dev
  libqcustomplot-dev libqcustomplot2.1-qt6
  libicu-dev libsqlite3-dev libxml2-dev zlib1g-dev libisal-dev libgcrypt20-dev
  libpoppler-qt6-dev poppler-utils
  libboost-dev
  qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
  libbenchmark-dev
  libgl-dev
  xvfb xauth python3
  libxml2-utils unzip sqlite3
  clang libclang-rt-14-dev clang-format
  dpkg-dev file
  fonts-dejavu-core fonts-symbola
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
