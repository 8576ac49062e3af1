#!/usr/bin/env python3
"""Keeps every thread of a process but its main one on the given
processors, until the process ends: bench/confronto.sh's mixed desktop,
where the helper threads share busy processors with other programs and the
calling thread is free to run on the one left free.

    confina.py PID CPUS      (CPUS as taskset takes them: 1,2,3)

A thread is moved as soon as it is seen (the threads are looked for every
10 ms); the main thread keeps the processors the process started with."""
import os
import sys
import time


def main():
    pid = int(sys.argv[1])
    occupati = {int(c) for c in sys.argv[2].split(",")}
    compiti = "/proc/%d/task" % pid
    mossi = set()
    while True:
        try:
            fili = [int(t) for t in os.listdir(compiti)]
        except FileNotFoundError:
            return  # the process has ended
        for t in fili:
            if t == pid or t in mossi:
                continue
            try:
                os.sched_setaffinity(t, occupati)
                mossi.add(t)
            except (ProcessLookupError, FileNotFoundError):
                pass  # the thread ended meanwhile
        time.sleep(0.01)


if __name__ == "__main__":
    main()
