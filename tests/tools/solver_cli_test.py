#!/usr/bin/env python3
"""Command-line behaviour of `zemra-puzzle solve` and `zemra-puzzle count`:
argument errors with the usage, the refused sizes of the line-combination
solver, the JSON lines and the progress bar on a terminal.

    solver_cli_test.py TOOL
"""
import json
import os
import re
import sys

from cli_support import Checks, check_range_progress, check_usage_errors, run

# (arguments, message expected on the first stderr line)
BAD_ARGUMENTS = [
    (["solve", "4"], "missing arguments"),
    (["solve", "4", "1", "2"], "unexpected argument '2'"),
    (["solve", "3", "1"], "size must be 4 to 9, not '3'"),
    (["solve", "4", "x"], "seed must be a 32-bit integer"),
    (["solve", "4", "1", "--algorithm"], "--algorithm needs a value"),
    (["solve", "4", "1", "--algorithm", "one"], "--algorithm must be 0 (brute force), 1 (line combinations"),
    (["solve", "4", "1", "--algorithm", "2147483648"], "or 2 (depth-first, the default), not '2147483648'"),
    (["solve", "4", "1", "--algorithm", "3"], "--algorithm must be 0 (brute force)"),
    (["solve", "4", "1", "--algorithm", "-7"], "--algorithm must be 0 (brute force)"),
    (["solve", "4", "1", "--algorithm", "02"], "--algorithm must be 0 (brute force)"),
    (["solve", "4", "1", "--timeout"], "--timeout needs a value"),
    (["solve", "4", "1", "--timeout", "0"], "--timeout must be a number of seconds above 0"),
    (["solve", "4", "1", "--timeout", "-1"], "--timeout must be a number of seconds above 0"),
    (["solve", "4", "1", "--timeout", "1e3"], "--timeout must be a number of seconds above 0"),
    (["solve", "4", "1", "--timeout", "nan"], "--timeout must be a number of seconds above 0"),
    (["solve", "4", "1", "--timeout", "86401"], "and at most 86400, not '86401'"),
    (["solve", "4", "1", "--timeout", "1", "--timeout", "2"], "--timeout given twice"),
    (["solve", "4", "1", "--algorithm", "0", "--algorithm", "1"], "--algorithm given twice"),
    (["solve", "4", "1", "--limit", "2"], "unknown option '--limit'"),
    (["count", "4"], "missing arguments"),
    (["count", "10", "1"], "size must be 4 to 9, not '10'"),
    (["count", "4", "1", "--limit", "0"], "--limit must be an integer from 1"),
    (["count", "4", "1", "--limit", "-3"], "--limit must be an integer from 1"),
    (["count", "4", "1", "--limit"], "--limit needs a value"),
    (["count", "4", "1", "--mod"], "unknown option '--mod'"),
    (["count", "4", "--seeds", "5", "1"], "FROM must not be greater than TO"),
    (["count", "4", "--seeds", "1"], "missing arguments"),
    (["count", "4", "--seeds", "1", "4294967296"], "seed must be a 32-bit integer"),
]

SOLVE_4_1 = re.compile(
    r'^\{"size":4,"seed":1,"algorithm":2,"solver":"DepthFirstSolver","found_n_solutions":1,'
    r'"found_the_solution_n_times":1,"found_the_solution":true,"states_checked":1,"success":true,'
    r'"elapsed":"[0-9][0-9.E+-]* seconds\.","solution":\[\[1,4,3,2\],\[2,1,4,3\],\[4,3,2,1\],\[3,2,1,4\]\]\}\n$')



def main(argv):
    tool = argv[0]
    check = Checks()

    check_usage_errors(tool, BAD_ARGUMENTS, check)

    r = run(tool, ["--help"])
    for synopsis in ("solve SIZE SEED [--algorithm CODE] [--timeout SECONDS]", "count SIZE SEED [--limit K]",
                     "count SIZE --seeds FROM TO [--limit K]"):
        check(f"zemra-puzzle {synopsis}" in r.stdout, f"--help lacks {synopsis!r}")
    check("CODE is 0 (brute force), 1 (line combinations, sizes 4 to 6) or 2 (depth-first, the default)" in r.stdout
          and "--timeout stops the search after SECONDS (exit status 3)" in r.stdout,
          "--help does not name the algorithm codes and the timeout")

    # A long search stopped by --timeout: exit status 3, one line, no JSON.
    # The 9x9 depth-first search of seed 1 takes seconds, the brute force
    # over 9x9 squares far longer; the line search runs three workers.
    for args in (["solve", "9", "1", "--timeout", "0.2"], ["solve", "9", "5", "--algorithm", "0", "--timeout", "0.05"],
                 ["solve", "6", "1", "--algorithm", "1", "--timeout", "0.000001"]):
        r = run(tool, args)
        check(r.returncode == 3 and r.stdout == "" and r.stderr ==
              f"zemra-puzzle: solve: stopped after {args[-1]} seconds (--timeout) before the search ended\n",
              f"{' '.join(args)}: {r.returncode} {r.stdout!r} {r.stderr!r}")
    # A search that ends in time gives the line it gives without a timeout.
    plain, timed = run(tool, ["solve", "5", "3"]), run(tool, ["solve", "5", "3", "--timeout", "600"])
    check(timed.returncode == 0 and timed.stdout.split('"elapsed"')[0] == plain.stdout.split('"elapsed"')[0],
          f"solve 5 3 --timeout 600 gave {timed.stdout!r}")

    # The line-combination solver takes sizes 4 to 6 only.
    for size in ("7", "9"):
        r = run(tool, ["solve", size, "1", "--algorithm", "1"])
        check(r.returncode == 2 and r.stdout == "" and "line-combination solver" in r.stderr
              and f"sizes 4 to 6, not {size}" in r.stderr, f"solve {size} 1 --algorithm 1: {r.returncode} {r.stderr!r}")

    r = run(tool, ["solve", "4", "1"])
    check(r.returncode == 0 and SOLVE_4_1.match(r.stdout), f"solve 4 1 gave {r.stdout!r}")
    check(run(tool, ["solve", "4", "1", "--algorithm", "2"]).stdout.split('"elapsed"')[0] == r.stdout.split('"elapsed"')[0],
          "code 2 is not the default depth-first run")
    brute = json.loads(run(tool, ["solve", "4", "1", "--algorithm", "0"]).stdout)
    check(list(brute) == ["size", "seed", "algorithm", "solver", "found_the_solution_n_times", "found_the_solution",
                          "states_checked", "success", "elapsed", "solution"], f"brute-force keys {list(brute)}")
    check(brute["solution"] is None and brute["states_checked"] == 576, f"solve 4 1 --algorithm 0 gave {brute}")
    lines = json.loads(run(tool, ["solve", "4", "1", "--algorithm", "1"]).stdout)
    check(list(lines)[3:8] == ["solver", "found_the_solution_n_times", "found_a_solution", "found_the_solution",
                               "states_checked"] and lines["found_a_solution"] == 3, f"line-combination run {lines}")
    wrapped, negative = run(tool, ["solve", "5", "4294967295"]), run(tool, ["solve", "5", "-1"])
    check(wrapped.stdout.split('"elapsed"')[0] == negative.stdout.split('"elapsed"')[0]
          and '"seed":-1,' in wrapped.stdout, "4294967295 does not wrap to the seed -1")

    r = run(tool, ["count", "4", "1"])
    check(r.returncode == 0 and r.stdout == '{"size":4,"seed":1,"solutions":2,"complete":false}\n',
          f"count 4 1 gave {r.stdout!r}")
    # Options anywhere on the line, "--limit=10" the same as "--limit 10".
    for args in (["count", "4", "1", "--limit", "10"], ["count", "--limit=10", "4", "1"],
                 ["count", "4", "--limit", "10", "1"]):
        r = run(tool, args)
        check(r.returncode == 0 and r.stdout == '{"size":4,"seed":1,"solutions":3,"complete":true}\n',
              f"{' '.join(args)} gave {r.returncode} {r.stdout!r}")
    r = run(tool, ["count", "4", "--seeds", "4294967294", "4294967295", "--limit", "1"])
    check(r.returncode == 0 and r.stderr == "" and [json.loads(line)["seed"] for line in r.stdout.splitlines()] == [-2, -1],
          f"count --seeds across the wrap gave {r.stdout!r}")
    check(r.stdout.splitlines()[1] + "\n" == run(tool, ["count", "4", "-1", "--limit", "1"]).stdout,
          "a range line differs from the single-seed line")

    # A progress bar only on a terminal.
    check_range_progress(tool, "count", check)

    return check.report("zemra-puzzle solve and count")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
