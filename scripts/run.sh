#!/bin/sh
# Installs what is missing, builds, and starts the program on the delivered database.
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
exec ./build/bin/pelmar "$@"
