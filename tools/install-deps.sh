#!/usr/bin/env bash
# Installs what building, running and testing Halvenor needs on Debian 12 (run as root, or with sudo).
# With --packaging also what building and checking the Debian package needs.
set -euo pipefail
packages=(
  cmake g++ make
  clang libclang-rt-14-dev clang-format
  qt6-base-dev qt6-translations-l10n qt6-qpa-plugins qt6-gtk-platformtheme
  fonts-ipafont-gothic
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth time
  poppler-utils
)
if [ "${1:-}" = "--packaging" ]; then
  packages+=(dpkg-dev file lintian appstream desktop-file-utils man-db x11-utils)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
