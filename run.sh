#!/usr/bin/env bash
# Sets up everything and starts the program on its embedded demo database.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
# The municipality list is loaded into a new demo database when the public list is at hand.
municipios=()
if [ -f ../shared/reference/municipios.csv ]; then
    municipios=(--municipalities ../shared/reference/municipios.csv)
fi
build/remvara-dbcreate "${municipios[@]}" --demo build
exec build/remvara "$@"
