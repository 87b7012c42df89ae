#!/usr/bin/env python3
"""Checks `zemra-puzzle count` and `zemra-puzzle solve` against solutions
counted independently: each puzzle is rebuilt by independent_generator.py and
solved by independent_counter.py, then every algorithm's output is compared
with what follows from the full list of solutions.

    check_solvers.py TOOL SIZE FROM TO

checks the seeds FROM..TO of one size (4, 5 or 6). Exits 1 when something
differs, naming every difference.
"""
import itertools
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import independent_counter as counter  # noqa: E402
import independent_generator as gen  # noqa: E402
from cli_support import Checks  # noqa: E402

ALL_LIMIT = 100000  # more solutions than any generated 4x4 or 5x5 puzzle has
SQUARES = {4: 576, 5: 161280, 6: 812851200}


def run_json(tool, args):
    r = subprocess.run([tool] + args, capture_output=True, text=True, check=False)
    if r.returncode != 0:
        raise RuntimeError(f"{' '.join(args)}: exit status {r.returncode}: {r.stderr.strip()}")
    return [json.loads(line) for line in r.stdout.splitlines()]


def flat(rows):
    return [v for row in rows for v in row]


def is_solution(size, cages, rows):
    full = set(range(1, size + 1))
    latin = all(set(row) == full for row in rows) and all(set(col) == full for col in zip(*rows))
    return latin and all(counter.fits(cage["kind"], cage["total"], [rows[c // size][c % size] for c in cage["cells"]])
                         for cage in cages)


def is_reordered_cyclic(rows):
    """Whether the square is the cyclic square (i + j) mod n + 1 with its
    rows and columns reordered: then every value is a row offset plus a
    column offset, mod n."""
    n = len(rows)
    return all((rows[i][j] - rows[i][0] - rows[0][j] + rows[0][0]) % n == 0 for i in range(n) for j in range(n))


def brute_force_expectation(size, generated, solutions):
    """The brute-force search done plainly: row orders outer, column orders
    inner, both lexicographic, over the cyclic square. Returns (states,
    times the generated square was reached, the square that ended the
    search or None)."""
    passing = {tuple(flat(s)) for s in solutions}
    target = tuple(flat(generated))
    states, reached = 0, 0
    orders = list(itertools.permutations(range(size)))
    for rows in orders:
        for cols in orders:
            states += 1
            square = tuple((rows[i] + cols[j]) % size + 1 for i in range(size) for j in range(size))
            if square not in passing:
                continue
            if square != target:
                return states, reached, [list(square[i * size:(i + 1) * size]) for i in range(size)]
            reached += 1
    return states, reached, None


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    tool, size, first, last = argv[0], int(argv[1]), int(argv[2]), int(argv[3])
    check = Checks()

    limit = ALL_LIMIT if size < 6 else 3
    counted = run_json(tool, ["count", str(size), "--seeds", str(first), str(last), "--limit", str(limit)])
    default = run_json(tool, ["count", str(size), "--seeds", str(first), str(last)])
    check(len(counted) == last - first + 1 and len(default) == len(counted), "count: wrong number of lines")
    for seed, line, short in zip(range(first, last + 1), counted, default):
        label = f"{size}x{size} seed {seed}"
        puzzle = gen.build(size, seed, False)
        generated = puzzle["solution"]
        solutions = counter.count_solutions(size, puzzle["cages"], limit)
        n = len(solutions)

        def solves(rows):
            # The list is whole unless the count reached the limit.
            return rows in solutions if n < limit else is_solution(size, puzzle["cages"], rows)

        check(generated in solutions, f"{label}: the independent count misses the generated square")
        check(line == {"size": size, "seed": seed, "solutions": n, "complete": n < limit},
              f"{label}: count --limit {limit} gave {line}, independent count {n}")
        check(short == {"size": size, "seed": seed, "solutions": min(n, 2), "complete": n < 2},
              f"{label}: count gave {short}, independent count {n}")

        # Depth-first: whatever it reports is a real solution, and it counts
        # two only where there are two.
        dfs = run_json(tool, ["solve", str(size), str(seed)])[0]
        check(dfs["solver"] == "DepthFirstSolver" and dfs["algorithm"] == 2, f"{label}: default solver {dfs}")
        if dfs["success"]:
            check(solves(dfs["solution"]), f"{label}: depth-first solution is not a solution")
            check(dfs["found_the_solution"] == (dfs["solution"] == generated), f"{label}: depth-first flag")
        check(dfs["found_n_solutions"] <= min(n, 2), f"{label}: depth-first found {dfs['found_n_solutions']} of {n}")

        # Line combinations: every solution of a 4x4 or 5x5 counted, the
        # last in row order kept; a 6x6 stops after the second.
        lines = run_json(tool, ["solve", str(size), str(seed), "--algorithm", "1"])[0]
        check(lines["solver"] == "HalvaneSolver" and lines["success"] == (n > 0), f"{label}: line-combination run")
        if size < 6:
            last_square = max(solutions, key=flat)
            check(lines["found_a_solution"] == n, f"{label}: line combinations found {lines['found_a_solution']} of {n}")
            check(lines["states_checked"] == SQUARES[size] - 1, f"{label}: states {lines['states_checked']}")
            check(lines["solution"] == last_square, f"{label}: line combinations kept {lines['solution']}")
            check(lines["found_the_solution"] == (last_square == generated), f"{label}: line-combination flag")
            check(lines["found_the_solution_n_times"] == 1, f"{label}: generated square reached "
                  f"{lines['found_the_solution_n_times']} times")
        elif n < 2:
            check(lines["found_a_solution"] == n and lines["states_checked"] == SQUARES[6] - 1,
                  f"{label}: unique 6x6 gave {lines}")
            check(lines["solution"] == (solutions[0] if n else None), f"{label}: unique 6x6 kept {lines['solution']}")
        else:
            check(lines["found_a_solution"] in (2, 3) and solves(lines["solution"]),
                  f"{label}: 6x6 with {n} solutions gave {lines}")

        # Brute force over reorderings of the cyclic square.
        brute = run_json(tool, ["solve", str(size), str(seed), "--algorithm", "0"])[0]
        got = {key: brute[key] for key in ("success", "solution", "found_the_solution",
                                           "found_the_solution_n_times", "states_checked")}
        if size < 6:
            states, reached, ended = brute_force_expectation(size, generated, solutions)
            expected = {"success": True, "solution": ended, "found_the_solution": ended is None,
                        "found_the_solution_n_times": reached, "states_checked": states}
            check(brute["solver"] == "BruteForceSolver" and got == expected,
                  f"{label}: brute force gave {got}, expected {expected}")
        elif got["solution"] is None:
            # Each reordered square comes from n pairs of orders.
            others = [s for s in solutions if s != generated and is_reordered_cyclic(s)]
            check(got == {"success": True, "solution": None, "found_the_solution": True,
                          "found_the_solution_n_times": size, "states_checked": 518400} and not others,
                  f"{label}: brute force gave {got}; other reordered solutions {others}")
        else:
            check(got["solution"] != generated and is_solution(size, puzzle["cages"], got["solution"])
                  and is_reordered_cyclic(got["solution"]) and not got["found_the_solution"],
                  f"{label}: brute force ended at {got}")

    return check.report(f"solvers on {size}x{size} seeds {first}..{last}")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
