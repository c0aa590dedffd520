# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the run and test scripts: installs the Debian packages a step
# needs when any is missing.
ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "These Debian packages are missing; install them, then run this again:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What building the program needs.
# Qt Charts needs the OpenGL development files, only a recommendation of
# qt6-base-dev. Qt PrintSupport's build files come with qt6-base-dev; its
# library, with the CUPS plugin, is libqt6printsupport6. Print jobs go to
# CUPS through libcups, built against libcups2-dev. Qt's own dialogs and
# buttons are Korean from qt6-translations-l10n. Plan files are TOML, read
# with toml++ (libtomlplusplus-dev).
BUILD_PACKAGES=(cmake make g++ qt6-base-dev qt6-charts-dev libqt6opengl6-dev
                libqt6printsupport6 libcups2-dev qt6-translations-l10n fonts-nanum
                libtomlplusplus-dev)

# Makes the UTF-8 locales named (ko_KR de_DE …) when they are missing.
ensure_locales() {
  local name
  for name in "$@"; do
    locale -a 2>/dev/null | grep -qix "$name\.utf-\?8" && continue
    if [ "$(id -u)" -ne 0 ]; then
      echo "The locale $name.UTF-8 is missing; make it, then run this again:" >&2
      echo "  sudo localedef -i $name -f UTF-8 $name.UTF-8" >&2
      exit 1
    fi
    localedef -i "$name" -f UTF-8 "$name.UTF-8"
  done
}
