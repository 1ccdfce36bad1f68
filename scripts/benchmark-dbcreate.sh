#!/usr/bin/env bash
# Measures how long a new database takes, side by side with Firebird's own isql running the very same
# statements (each committed on its own, as the creator does), and how long the whole test suite takes.
# Prints the figures and their ratio; it decides nothing (no test asserts a duration).
#   scripts/benchmark-dbcreate.sh [BUILD_DIR] [--no-suite]
# Run it on a quiet machine after a build (scripts/setup.sh or ninja).
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")/.."

build=build
suite=yes
for arg in "$@"; do
    case "$arg" in
        --no-suite) suite=no ;;
        *) build=$arg ;;
    esac
done
creator="$build/remvara-dbcreate"
[ -x "$creator" ] || { echo "falta $creator: compile antes (scripts/setup.sh)" >&2; exit 2; }
command -v isql-fb >/dev/null || { echo "falta isql-fb (pacote firebird3.0-utils)" >&2; exit 2; }
gfix=$(command -v gfix || command -v gfix-fb) || { echo "falta gfix" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
runs=${REMVARA_BENCH_RUNS:-3}

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN {print b - a}'; }
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

# The creator: empty database, scripts, synchronous writes switched on at the end.
creator_times=()
for _ in $(seq "$runs"); do
    rm -f "$work/criador.fdb"
    t0=$(now)
    "$creator" --replace "$work/criador.fdb" >/dev/null
    creator_times+=("$(elapsed "$t0" "$(now)")")
done

# The same statements through isql: created the same way (8 KB pages, WIN1252, asynchronous writes
# while it is built, synchronous at the end), each statement committed on its own.
"$creator" --isql-script "$work/todos.sql"
statements=$(grep -c '^COMMIT^$' "$work/todos.sql")
isql_times=()
for _ in $(seq "$runs"); do
    rm -f "$work/isql.fdb"
    t0=$(now)
    echo "CREATE DATABASE '$work/isql.fdb' USER 'SYSDBA' PASSWORD 'masterkey' PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1252;" |
        isql-fb -q -user SYSDBA -password masterkey
    "$gfix" -write async "$work/isql.fdb" -user SYSDBA -password masterkey
    isql-fb -q -bail -ch UTF8 -user SYSDBA -password masterkey "$work/isql.fdb" -i "$work/todos.sql" >/dev/null
    "$gfix" -write sync "$work/isql.fdb" -user SYSDBA -password masterkey
    isql_times+=("$(elapsed "$t0" "$(now)")")
done

creator_s=$(printf '%s\n' "${creator_times[@]}" | median)
isql_s=$(printf '%s\n' "${isql_times[@]}" | median)
printf 'Comandos: %d (mediana de %d execuções)\n' "$statements" "$runs"
printf 'remvara-dbcreate: %.1f s\n' "$creator_s"
printf 'isql-fb, mesmos comandos: %.1f s\n' "$isql_s"
printf 'razão criador/isql: %.2f\n' "$(awk -v a="$creator_s" -v b="$isql_s" 'BEGIN {print a / b}')"

if [ "$suite" = yes ]; then
    jobs=${REMVARA_BENCH_JOBS:-$(nproc)}
    t0=$(now)
    (cd "$build" && ctest -j "$jobs" --timeout 600 >"$work/ctest.log" 2>&1) ||
        { tail -30 "$work/ctest.log"; echo "a suíte falhou" >&2; exit 1; }
    printf 'suíte de testes (ctest -j %s): %.0f s\n' "$jobs" "$(elapsed "$t0" "$(now)")"
fi
