#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need,
# only those that are missing. Runs as root (or through sudo when available).
set -euo pipefail
# qt6-translations-l10n: Qt's own dialogs and menus in Italian; adwaita-icon-theme:
# the pictures of the picture registry; xdg-utils: the desktop's hand-overs
# (xdg-open, and xdg-mime to learn whether a program handles a link or a file);
# unzip: the tests read the word-processor documents the program writes;
# desktop-file-utils: the tests validate the launcher the set-up step writes;
# hicolor-icon-theme: the theme the launcher's icon belongs to; libcups2-dev: jobs
# for the system's printers are handed to their CUPS queues through libcups;
# qt6-gtk-platformtheme and xvfb: the tests run the windows under Qt's GTK3
# theme (the one Qt takes on GNOME), which needs an X display; qt6ct: the
# tests run the boxes under the theme other desktops set Qt up with, in KDE's
# and the Mac's button order;
# ghostscript: the tests read the size of every printed character back.
packages=(build-essential cmake pkg-config qt6-base-dev libgtest-dev libbenchmark-dev
          libxlsxwriter-dev unzip fonts-liberation fonts-dejavu-core poppler-utils locales
          qt6-translations-l10n adwaita-icon-theme xdg-utils desktop-file-utils
          hicolor-icon-theme libcups2-dev qt6-gtk-platformtheme qt6ct xvfb ghostscript)
if [ "${1:-}" = "--gui" ]; then
  # Looking at the windows as a user would, with the accessibility bus.
  packages+=(xauth xdotool imagemagick at-spi2-core python3-pyatspi dbus-x11)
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
