#!/usr/bin/env bash
# Builds what changed and starts the game. Extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh --target nailsalon
exec ./build/nailsalon "$@"
