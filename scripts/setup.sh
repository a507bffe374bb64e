#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Glyphic needs to build, test, benchmark and be
# looked at, the checkers the install test runs on the desktop files, and the
# desktop the typing tests type into (editors, terminals, window manager,
# accessibility bus, Wayland compositors and GNOME Shell, GTK entries). KWin
# needs none of the Plasma desktop it recommends: it runs alone on a virtual
# output.
# Idempotent: does nothing (and needs no network) when everything is present.
# Packages named as arguments are installed too (scripts/fuzz.sh adds clang).
set -euo pipefail

packages=(build-essential cmake ninja-build ccache pkg-config qt6-base-dev libfontconfig-dev libicu-dev
          fonts-liberation fonts-dejavu-core fonts-noto-core
          xvfb xauth xdotool imagemagick
          libxcb1-dev libxcb-damage0-dev
          desktop-file-utils appstream shared-mime-info
          libx11-dev libxtst-dev x11-utils at-spi2-core libatk-adaptor dbus dbus-x11 openbox x11-xkb-utils
          featherpad mousepad xterm weston qt6-wayland qtwayland5
          libwayland-dev libxkbcommon-dev wayland-protocols
          sway foot python3 python3-gi gir1.2-gtk-3.0 gir1.2-gtk-4.0 gnome-shell gjs
          kwin-wayland wl-clipboard
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n locales
          "$@")

# The locales the translated window is looked at under (tools/shot.sh);
# Qt reads the language from the environment, but the C library warns
# about a locale it does not have.
generate_locales() {
    local wanted=(fr_FR de_DE es_ES pt_PT it_IT pl_PL) missing_locales=()
    for l in "${wanted[@]}"; do
        locale -a 2>/dev/null | grep -qx "$l.utf8" || missing_locales+=("$l")
    done
    [ ${#missing_locales[@]} -eq 0 ] && return 0
    command -v localedef >/dev/null || return 0
    local run=()
    [ "$(id -u)" -ne 0 ] && run=(sudo)
    for l in "${missing_locales[@]}"; do
        "${run[@]}" localedef -i "$l" -f UTF-8 "$l.UTF-8" || true
    done
}

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
    generate_locales
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
generate_locales
