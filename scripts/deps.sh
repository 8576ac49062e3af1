#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need,
# only those that are missing. Runs as root (or through sudo when available).
set -euo pipefail
packages=(build-essential cmake pkg-config qt6-base-dev libgtest-dev libbenchmark-dev
          libxlsxwriter-dev fonts-liberation poppler-utils locales)
if [ "${1:-}" = "--gui" ]; then
  packages+=(xvfb xauth xdotool imagemagick)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -q </dev/null
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q "${missing[@]}" </dev/null
