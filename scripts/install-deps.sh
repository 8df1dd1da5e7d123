#!/bin/sh
# Installs the Debian packages the program and its tests need, skipping what is already there.
set -e
PKGS="g++ cmake ninja-build pkg-config qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-translations-l10n libsqlcipher-dev sqlcipher libsodium-dev libgtest-dev libgmock-dev googletest fonts-wqy-microhei xvfb xauth poppler-utils"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y --no-install-recommends $missing
fi
