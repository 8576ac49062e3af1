#!/bin/sh
# Two builds of the benchmarks side by side in one run: the first (the base)
# and the second (the head) in turn, round after round, on the same
# benchmarks and the same machine, then a table of their medians (read_ms,
# the data part, x_read, the fixed part) from bench/confronto.py.
#
#   bench/confronto.sh BASE HEAD FILTER [ROUNDS] [occupati] [solo]
#
# BASE and HEAD are bolmeris_bench programs (each built in Release), FILTER
# a --benchmark_filter, ROUNDS the rounds (3), each of five repetitions of
# each program. "occupati": the whole run with one spinning process on each
# processor the script may use, started here (pinned with taskset) and
# ended by their ids at the end, so both programs meet the same busy
# desktop. "solo": a third program in each round, HEAD with every scan on
# the calling thread alone (--solo-chiamante). Run it under taskset to
# measure on fewer processors: the benchmarks and the spinning processes
# keep to the processors it gives.
set -eu

if [ $# -lt 3 ]; then
    echo "uso: $0 BASE HEAD FILTRO [GIRI] [occupati] [solo]" >&2
    exit 2
fi
base=$1
head=$2
filtro=$3
giri=${4:-3}
shift 3
[ $# -gt 0 ] && shift
occupati=no
solo=no
for a in "$@"; do
    case "$a" in
    occupati) occupati=si ;;
    solo) solo=si ;;
    *) echo "opzione sconosciuta: $a" >&2; exit 2 ;;
    esac
done

cartella=$(mktemp -d /tmp/confronto.XXXXXX)
pids=""
fine() {
    for p in $pids; do kill "$p" 2>/dev/null || true; done
    for p in $pids; do wait "$p" 2>/dev/null || true; done
}
trap fine EXIT INT TERM

if [ "$occupati" = si ]; then
    # One spinning process on each processor this script may use.
    for cpu in $(python3 -c 'import os; print(" ".join(map(str, sorted(os.sched_getaffinity(0)))))'); do
        taskset -c "$cpu" sh -c 'while :; do :; done' &
        pids="$pids $!"
    done
    echo "processi che girano: $pids" >&2
fi

corsa() { # NAME PROGRAM [OPTIONS]
    nome=$1
    prog=$2
    shift 2
    "$prog" "$@" --benchmark_filter="$filtro" --benchmark_repetitions=5 \
        --benchmark_out="$cartella/$nome.$g.json" --benchmark_out_format=json >/dev/null
}

g=1
while [ "$g" -le "$giri" ]; do
    echo "giro $g di $giri (carico $(cut -d' ' -f1-3 /proc/loadavg))" >&2
    corsa base "$base" || echo "base: corsa interrotta" >&2
    corsa head "$head" || echo "head: corsa interrotta" >&2
    if [ "$solo" = si ]; then corsa solo "$head" --solo-chiamante || echo "solo: corsa interrotta" >&2; fi
    g=$((g + 1))
done

python3 "$(dirname "$0")/confronto.py" "$cartella"
echo "file: $cartella" >&2
