#!/usr/bin/env python3
"""Compares `zemra-puzzle json SIZE --seeds FROM TO [--mod]` with the
independent Python construction, seed by seed.

    check_independent.py TOOL SIZE COUNT

checks seeds 1..COUNT, a run of negative seeds, the runs around 2^31 (where
the numbers wrap to negative seeds) and up to 2^32 - 1, each with and
without --mod. Exits 1 at the first difference, naming it.
"""
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import independent_generator as ref  # noqa: E402


def ranges(count):
    return [
        (1, count),
        (-(count // 4), 0),
        (-2147483648, -2147483648 + 15),
        (2147483640, 2147483655),
        (4294967280, 4294967295),
    ]


def first_difference(a, b, path="puzzle"):
    if type(a) is not type(b):
        return f"{path}: {a!r} vs {b!r}"
    if isinstance(a, dict):
        for key in sorted(set(a) | set(b)):
            if key not in a or key not in b:
                return f"{path}.{key}: present on one side only"
            d = first_difference(a[key], b[key], f"{path}.{key}")
            if d:
                return d
        return None
    if isinstance(a, list):
        if len(a) != len(b):
            return f"{path}: {len(a)} vs {len(b)} elements"
        for i, (x, y) in enumerate(zip(a, b)):
            d = first_difference(x, y, f"{path}[{i}]")
            if d:
                return d
        return None
    return None if a == b else f"{path}: {a!r} vs {b!r}"


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    tool, size, count = argv[0], int(argv[1]), int(argv[2])
    checked = 0
    for mod in (False, True):
        for first, last in ranges(count):
            cmd = [tool, "json", str(size), "--seeds", str(first), str(last)] + (["--mod"] if mod else [])
            run = subprocess.run(cmd, capture_output=True, text=True, check=False)
            if run.returncode != 0:
                print(f"{' '.join(cmd)} exited {run.returncode}: {run.stderr.strip()}")
                return 1
            lines = run.stdout.splitlines()
            if len(lines) != last - first + 1:
                print(f"{' '.join(cmd)}: {len(lines)} lines for {last - first + 1} seeds")
                return 1
            for number, line in zip(range(first, last + 1), lines):
                expected = ref.build(size, number, mod)
                if line == ref.to_line(expected):
                    checked += 1
                    continue
                diff = first_difference(json.loads(line), expected)
                print(f"size {size} seed {number}{' --mod' if mod else ''}: tool and independent "
                      f"construction differ at {diff or 'the text form'}")
                return 1
    print(f"size {size}: {checked} puzzles agree")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
