#!/usr/bin/env python3
"""The table of bench/confronto.sh: for each benchmark, the medians over
every repetition of every round of each program (base, head, and head on
the calling thread alone when measured) of the block read (read_ms), the
data part (dati_ms for a window timed with its fixed part, the benchmark's
own time otherwise), the data part over the read (x_read) and the fixed
part (fisso_ms); with the calling thread alone measured, the head's data
part over its own on the calling thread alone (head/solo: at most 1)."""
import glob
import json
import os
import statistics
import sys


def leggi(cartella, nome):
    righe = {}
    for f in sorted(glob.glob(os.path.join(cartella, nome + ".*.json"))):
        with open(f) as fp:
            dati = json.load(fp)
        for b in dati["benchmarks"]:
            if b.get("run_type") != "iteration":
                continue
            ms = b["real_time"] * {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
            r = righe.setdefault(b["run_name"], {"read_ms": [], "dati_ms": [], "x_read": [], "fisso_ms": []})
            r["read_ms"].append(b.get("read_ms", float("nan")))
            r["dati_ms"].append(b.get("dati_ms", ms))
            r["x_read"].append(b.get("x_read", float("nan")))
            r["fisso_ms"].append(b.get("fisso_ms", float("nan")))
    return righe


def mediana(v):
    v = [x for x in v if x == x]
    return statistics.median(v) if v else float("nan")


def main():
    cartella = sys.argv[1]
    programmi = [p for p in ("base", "head", "solo") if glob.glob(os.path.join(cartella, p + ".*.json"))]
    tutti = {p: leggi(cartella, p) for p in programmi}
    nomi = list(tutti[programmi[-1]].keys())
    for n in tutti[programmi[0]]:
        if n not in nomi:
            nomi.append(n)
    colonne = ["read_ms", "dati_ms", "x_read", "fisso_ms"]
    confronta = "head" in programmi and "solo" in programmi
    intestazione = "| benchmark | " + " | ".join(c + " " + "/".join(programmi) for c in colonne)
    print(intestazione + (" | head/solo |" if confronta else " |"))
    print("|" + "---|" * (len(colonne) + 1 + confronta))
    for n in nomi:
        celle = []
        for c in colonne:
            valori = []
            for p in programmi:
                r = tutti[p].get(n)
                m = mediana(r[c]) if r else float("nan")
                valori.append("-" if m != m else ("%.2f" % m if c == "x_read" else "%.1f" % m))
            celle.append(" / ".join(valori))
        if confronta:
            h, o = (mediana(tutti[p][n]["dati_ms"]) if n in tutti[p] else float("nan") for p in ("head", "solo"))
            celle.append("-" if not (h == h and o == o and o > 0) else "%.2f" % (h / o))
        print("| %s | %s |" % (n.replace("/manual_time", ""), " | ".join(celle)))


if __name__ == "__main__":
    main()
