#!/usr/bin/env bash
# Installs the Debian packages that building and testing tebo needs, when they are missing.
set -euo pipefail

# clang with its runtime libraries builds the fuzz targets (libFuzzer is in libclang-rt-14-dev,
# which clang only recommends); clang-format checks the format. Qt SVG draws the images at every
# scale. Qt reads every plugin of the folders it looks in: the platforms (the offscreen one of
# the tests, xcb of the desktop) are in libqt6gui6, qt6-qpa-plugins and libqt6opengl6, the
# platform theme in qt6-gtk-platformtheme, the SVG image and icon plugins in libqt6svg6. The
# file dialog names the types of files from shared-mime-info. The tests of the lists run on a
# machine whose only faces are DejaVu's (fonts-dejavu-core, read through fontconfig); locales
# holds the Czech locale's source that the tests build. rsvg-convert renders the icon sizes that
# are installed, desktop-file-validate checks the entry. The drill drawing is printed through Qt's
# print support and its printer plugins (libqt6printsupport6); the tests read its PDF back with
# pdftotext and render it with pdftoppm (poppler-utils).
packages=(g++ cmake make libgtest-dev libbenchmark-dev qt6-base-dev libqt6gui6 qt6-qpa-plugins
          libqt6opengl6 qt6-gtk-platformtheme qt6-translations-l10n shared-mime-info locales
          fontconfig fonts-dejavu-core clang libclang-rt-14-dev clang-format qt6-svg-dev libqt6svg6
          librsvg2-bin desktop-file-utils libqt6printsupport6 poppler-utils)
# LinuxCNC's G-code interpreter rs274 reads the exported G-code programmes in the tests; it is
# installed without the packages it only recommends (a whole machine-control desktop).
bare_packages=(linuxcnc-uspace)

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}
missing=()
for p in "${packages[@]}"; do
    installed "$p" || missing+=("$p")
done
missing_bare=()
for p in "${bare_packages[@]}"; do
    installed "$p" || missing_bare+=("$p")
done
[ ${#missing[@]} -eq 0 ] && [ ${#missing_bare[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]} ${missing_bare[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
$sudo apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
if [ ${#missing_bare[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
        "${missing_bare[@]}"
fi
