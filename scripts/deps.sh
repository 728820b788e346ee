#!/usr/bin/env bash
# Installs the Debian packages that building and testing tebo needs, when they are missing.
set -euo pipefail

# clang with its runtime libraries builds the fuzz targets (libFuzzer is in libclang-rt-14-dev,
# which clang only recommends); clang-format checks the format. Qt SVG draws the images at every
# scale; rsvg-convert renders the icon sizes that are installed, desktop-file-validate checks the entry.
packages=(g++ cmake make libgtest-dev libbenchmark-dev qt6-base-dev qt6-translations-l10n locales
          clang libclang-rt-14-dev clang-format qt6-svg-dev librsvg2-bin desktop-file-utils)
missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
