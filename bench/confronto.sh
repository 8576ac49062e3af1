#!/bin/sh
# Two builds of the benchmarks side by side in one run: the first (the base)
# and the second (the head) in turn, round after round, on the same
# benchmarks and the same machine, then a table of their medians (read_ms,
# the data part, x_read, the fixed part) from bench/confronto.py.
#
#   bench/confronto.sh BASE HEAD FILTER [ROUNDS [CONDITION...]]
#
# BASE and HEAD are bolmeris_bench programs (each built in Release), FILTER
# a --benchmark_filter, or "finestre" for every scan window on the year's
# files (the searches, the invoice lists, the export, the article lists,
# the summary and the per-customer list), ROUNDS the rounds (3), each of
# five repetitions of each program. The conditions:
# - "occupati": the whole run with one spinning process on each processor
#   the script may use, started here (each pinned to its processor with
#   taskset) and ended by their ids at the end, so both programs meet the
#   same busy desktop;
# - "misto": the same on every processor but the first the script may use,
#   and every thread of each program but its main one kept on the busy
#   processors (bench/confina.py): the helper threads share their
#   processors with other programs, the calling thread has one of its own;
# - "solo": a third program in each round, HEAD with every scan on the
#   calling thread alone (--solo-chiamante), the figure no scan may fall
#   behind.
# Run it under taskset to measure on fewer processors (taskset -c 6-7 for
# two): the programs and the spinning processes keep to the processors it
# gives.
set -eu

if [ $# -lt 3 ]; then
    echo "uso: $0 BASE HEAD FILTRO [GIRI [occupati|misto] [solo]]" >&2
    exit 2
fi
base=$1
head=$2
filtro=$3
giri=${4:-3}
shift 3
[ $# -gt 0 ] && shift
case "$giri" in
'' | *[!0-9]*) echo "GIRI è un numero: $giri" >&2; exit 2 ;;
esac
if [ "$filtro" = finestre ]; then
    filtro='BM_Finestra_RicercaArticoli/50000/0/|BM_Finestra_ImportaArticoli/0/|BM_Finestra_RicercaClienti/20000/0/'
    filtro="$filtro"'|BM_Finestra_RicercaFatture/10000/|BM_Finestra_Esportazione/10000/'
    filtro="$filtro"'|BM_(Inventario|Listino)_FinestraMostrata/0/|BM_Riepiloghi_(Annuale|ClienteAnno)/10000/0/'
fi
carico=libero
solo=no
for a in "$@"; do
    case "$a" in
    occupati | misto) carico=$a ;;
    solo) solo=si ;;
    *) echo "condizione sconosciuta: $a" >&2; exit 2 ;;
    esac
done

cartella=$(mktemp -d /tmp/confronto.XXXXXX)
pids=""
programma=""
guardia=""
fine() {
    for p in $programma $guardia $pids; do kill "$p" 2>/dev/null || true; done
    for p in $programma $guardia $pids; do wait "$p" 2>/dev/null || true; done
}
trap fine EXIT
trap 'exit 130' INT TERM

permessi=$(python3 -c 'import os; print(" ".join(map(str, sorted(os.sched_getaffinity(0)))))')
libero=""
occupate=""
case "$carico" in
occupati) occupate=$permessi ;;
misto)
    libero=${permessi%% *}
    occupate=${permessi#"$libero"}
    if [ -z "$occupate" ]; then
        echo "misto vuole almeno due processori" >&2
        exit 2
    fi
    ;;
esac
for cpu in $occupate; do
    taskset -c "$cpu" sh -c 'while :; do :; done' &
    pids="$pids $!"
done
lista=$(echo $occupate | tr ' ' ',')
echo "processori: $permessi; occupati: ${lista:-nessuno}; processi che girano:${pids:- nessuno}" >&2

corsa() { # NAME PROGRAM [OPTIONS]
    nome=$1
    prog=$2
    shift 2
    "$prog" "$@" --benchmark_filter="$filtro" --benchmark_repetitions=5 \
        --benchmark_out="$cartella/$nome.$g.json" --benchmark_out_format=json >/dev/null &
    programma=$!
    guardia=""
    if [ -n "$libero" ]; then
        taskset -c "$lista" python3 "$(dirname "$0")/confina.py" "$programma" "$lista" &
        guardia=$!
    fi
    esito=0
    wait "$programma" || esito=$?
    [ -z "$guardia" ] || wait "$guardia" || true
    programma=""
    guardia=""
    return "$esito"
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
