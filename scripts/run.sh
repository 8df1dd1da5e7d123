#!/bin/sh
# Installs what is missing, builds, and starts the program on the delivered database.
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
# The program is a desktop program: without a display Qt would only abort with its own message.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "The program is built (build/bin/pelmar) but needs a desktop session to start:" >&2
  echo "neither DISPLAY nor WAYLAND_DISPLAY is set. Run ./scripts/run.sh from a terminal" >&2
  echo "of the desktop (or over ssh -X); ./scripts/test.sh runs the tests without one." >&2
  exit 1
fi
exec ./build/bin/pelmar "$@"
