#!/usr/bin/env python3
"""Runs several store_bench builds side by side: in turn (A B C ... A B C ...), ROUNDS times, collects every
figure each prints, then prints the median per build and its ratio to the first build.

  python3 bench/store/compare_builds.py ROUNDS "STORE_BENCH ARGS" BIN_BEFORE BIN_AFTER [...]
  python3 bench/store/compare_builds.py 5 "--frames 10000 --day 600 --placements 5" /tmp/before ./build/release/bench/store/store_bench
  python3 bench/store/compare_builds.py 5 "--customer-day-only 1" /tmp/before ./build/release/bench/store/store_bench

The customer day's "simulated seconds" must be the same for every build unless behaviour changed.
"""
import re
import statistics
import subprocess
import sys

# "  name   value unit ...": every figure the bench prints, in any unit (ms, us, x, s, customers...).
FIGURE = re.compile(r"^\s{2}(\S.*?)\s{2,}(-?[0-9.]+) ([a-z]+)\b")


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    rounds, args, bins = int(sys.argv[1]), sys.argv[2].split(), sys.argv[3:]
    figures = {b: {} for b in bins}
    for r in range(rounds):
        for b in bins:
            out = subprocess.run([b] + args, capture_output=True, text=True, timeout=1800).stdout
            for line in out.splitlines():
                m = FIGURE.match(line)
                if m:
                    figures[b].setdefault(m.group(1).strip(), []).append(float(m.group(2)))
            print(f"round {r + 1}: {b} done", file=sys.stderr, flush=True)
    names = list(figures[bins[0]].keys())
    print(f"{'figure':48}" + "".join(f"{'build ' + str(i):>12}" for i in range(len(bins))) +
          "".join(f"{'ratio ' + str(i):>10}" for i in range(1, len(bins))))
    for n in names:
        med = [statistics.median(figures[b][n]) if figures[b].get(n) else float("nan") for b in bins]
        print(f"{n:48}" + "".join(f"{m:12.3f}" for m in med) +
              "".join(f"{(m / med[0] if med[0] else float('nan')):10.3f}" for m in med[1:]))
    print(f"(median of {rounds} interleaved runs each; builds: {', '.join(f'{i} = {b}' for i, b in enumerate(bins))})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
