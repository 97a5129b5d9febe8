#!/usr/bin/env bash
# Builds kamvo and runs the drill. Extra arguments go to kamvo
# (try --help). Without a display, pass --video=none.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build kamvo
exec ./build/kamvo "$@"
