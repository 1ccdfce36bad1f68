#!/usr/bin/env bash
# Sets up everything and starts the program on its embedded demo database.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
# A new demo database is born with the public lists of ../shared/reference when they are at hand.
build/remvara-dbcreate --demo build
exec build/remvara "$@"
