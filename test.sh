#!/usr/bin/env bash
# Sets up everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cd build
ctest --output-on-failure -j "$(nproc)" --timeout 600
