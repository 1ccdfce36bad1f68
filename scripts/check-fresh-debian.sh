#!/usr/bin/env bash
# Checks the README's promise on a new machine: in a minimal Debian 12 made by
# `debootstrap --variant=minbase bookworm`, ./test.sh passes, and ./run.sh builds, creates the demo
# database and starts the program, which must still be running on a virtual display some seconds later.
#
# Usage (as root, with the Debian mirror reachable):  scripts/check-fresh-debian.sh [DIR]
# DIR receives the new system and is kept afterwards; without it a temporary directory is used and
# removed at the end. The mirror is $REMVARA_DEBIAN_MIRROR (default http://deb.debian.org/debian).
# The project's files (not build/) go to /work/remvara inside the system, ../shared to /work/shared.
set -euo pipefail

project=$(cd "$(dirname "$0")/.." && pwd)
shared="$project/../shared"
mirror=${REMVARA_DEBIAN_MIRROR:-http://deb.debian.org/debian}
seconds_running=15

if [ "$(id -u)" -ne 0 ]; then
    echo "Rode como root: o sistema novo é criado com debootstrap e montado com chroot." >&2
    exit 2
fi
if [ ! -d "$shared" ]; then
    echo "Falta a pasta $shared ao lado do projeto." >&2
    exit 2
fi

if [ $# -ge 1 ]; then
    root=$(realpath -m "$1")
    remove_root=0
    if [ -e "$root" ] && [ -n "$(ls -A "$root")" ]; then
        echo "A pasta $root já existe e não está vazia." >&2
        exit 2
    fi
    mkdir -p "$root"
else
    root=$(mktemp -d /var/tmp/remvara-debian.XXXXXX)
    remove_root=1
fi

mounted=()
mount_in() {
    mount "$@"
    mounted+=("${!#}")
}

# Processes started inside the new system (a daemon, the program) are ended before unmounting.
stop_processes_inside() {
    local p pids=()
    for p in /proc/[0-9]*; do
        [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && pids+=("${p#/proc/}")
    done
    [ ${#pids[@]} -eq 0 ] && return 0
    kill "${pids[@]}" 2>/dev/null || true
    sleep 3
    kill -9 "${pids[@]}" 2>/dev/null || true
}

cleanup() {
    local status=$? i
    stop_processes_inside
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" || umount -l "${mounted[i]}" || true
    done
    if grep -q " $root/" /proc/self/mountinfo; then
        echo "Ainda há algo montado em $root: a pasta não foi apagada." >&2
    elif [ "$remove_root" -eq 1 ]; then
        rm -rf --one-file-system "$root"
    fi
    if [ "$status" -eq 0 ]; then
        echo "== Verificação num Debian 12 novo: APROVADA"
    else
        echo "== Verificação num Debian 12 novo: FALHOU" >&2
    fi
}
trap cleanup EXIT

if ! command -v debootstrap >/dev/null; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap
fi

echo "== Criando o Debian 12 mínimo em $root"
debootstrap --variant=minbase bookworm "$root" "$mirror"

# Name resolution for apt; no service may start inside the chroot (the Firebird server would).
cp /etc/resolv.conf "$root/etc/resolv.conf"
printf '#!/bin/sh\nexit 101\n' > "$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"

echo "== Copiando o projeto e ../shared"
mkdir -p "$root/work/remvara" "$root/work/shared"
tar -C "$project" --exclude='./build*' --exclude=./.git --exclude=./.cache --exclude='*.fdb' -cf - . |
    tar -C "$root/work/remvara" -xf -
cp -a "$shared/." "$root/work/shared/"

mount_in -t proc proc "$root/proc"
mount_in -t sysfs sysfs "$root/sys"
mount_in --bind /dev "$root/dev"
mount_in --bind /dev/pts "$root/dev/pts"
mount_in -t tmpfs shm "$root/dev/shm"

inside() {
    chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

echo "== ./test.sh"
inside bash -c 'cd /work/remvara && ./test.sh'

# xwininfo only looks at the windows; it comes after the project's own setup has installed everything.
echo "== Instalando x11-utils para ver as janelas"
inside bash -c 'DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends x11-utils >/dev/null'

# run.sh builds, creates the demo database and then replaces itself with build/remvara: once that
# process exists it must still be running some seconds later, with its main window on the display.
cat > "$root/tmp/check-run.sh" <<'EOF'
set -uo pipefail
./run.sh > /tmp/run.log 2>&1 &
pid=$!
until [ "$(cat /proc/$pid/comm 2>/dev/null)" = remvara ]; do
    if ! kill -0 $pid 2>/dev/null; then
        echo "O run.sh terminou antes de abrir o programa:"; cat /tmp/run.log; exit 1
    fi
    sleep 1
done
sleep "$1"
if ! kill -0 $pid 2>/dev/null; then
    echo "O programa terminou antes de $1 segundos:"; cat /tmp/run.log; exit 1
fi
windows=$(LC_ALL=C.UTF-8 xwininfo -root -children | grep '^ *0x' | grep -v '(has no name)')
echo "O programa está rodando há $1 segundos; janelas:"
echo "$windows"
# The database library catches SIGTERM, and closing the window asks first: the program is killed.
kill -KILL $pid
wait $pid 2>/dev/null
echo "Saída do run.sh:"; cat /tmp/run.log
# The main window takes the whole screen; an error window would not.
grep -q '("remvara" "Remvara")  1280x1024+0+0' <<<"$windows" || { echo "A janela principal não apareceu."; exit 1; }
EOF

echo "== ./run.sh numa tela virtual"
inside bash -c 'cd /work/remvara &&
    xvfb-run -a -s "-screen 0 1280x1024x24" bash /tmp/check-run.sh "$1" &&
    ls -l build/remvo7400demo.fdb build/remvo7400demo.ini' - "$seconds_running"
