#!/usr/bin/env bash
# Builds the program, installs it into the program folder (default
# ~/Bolmeris, or the folder given as the first argument) and starts it.
# The first time, the set-up step writes the password store with the
# first-access password; an existing store and the data files are never touched.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
folder=${1:-$HOME/Bolmeris}
build=${BUILD_DIR:-build-run}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBOLMERIS_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target bolmeris bolmeris-setup
mkdir -p "$folder"
install -m 755 "$build/bolmeris" "$folder/bolmeris"

"$build/bolmeris-setup" "$folder"
exec "$folder/bolmeris"
