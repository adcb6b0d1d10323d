#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the Debian package and the game need, when any is missing.
set -euo pipefail

packages=(g++ cmake ninja-build pkgconf qt6-base-dev qt6-multimedia-dev libxcb1-dev qt6-tools-dev qt6-tools-dev-tools
          qt6-l10n-tools qt6-translations-l10n libgtest-dev libgmock-dev
          libbenchmark-dev clang libclang-rt-dev xvfb xdotool x11-apps x11-utils openbox python3
          desktop-file-utils appstream dpkg-dev file pulseaudio pulseaudio-utils
          qt6-base-private-dev dbus at-spi2-core python3-pyatspi
          build-essential debhelper lintian devscripts blhc autopkgtest xauth)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
