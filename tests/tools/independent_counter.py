#!/usr/bin/env python3
"""Counts the solutions of catalogue puzzles independently of the C++
solvers: each puzzle is rebuilt from (size, seed) by independent_generator.py
and solved by a search that places whole cages at a time (standard library
only).

    independent_counter.py RESOURCE_DIR [SIZE ...] [--part K/M]

reads the seed resources "<n>x<n>seeds.txt" and "<n>x<n>seeds_bonus_2019.txt"
of each size (all sizes 4 to 9 by default) and checks that every puzzle in
them has exactly one solution, and that it is the generated square. With
--part K/M only the puzzles at positions K, K + M, K + 2M, ... (counted from
0, main list first) are checked, so that M runs with K = 0 .. M - 1 share the
work. Prints one line per size and exits 1 when some puzzle has none or
several solutions.
"""
import itertools
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import independent_generator as gen  # noqa: E402


def fits(kind, total, values):
    if kind == "UnitCage":
        return values[0] == total
    if kind == "AdditionCage":
        return sum(values) == total
    if kind == "MultiplicationCage":
        product = 1
        for v in values:
            product *= v
        return product == total
    hi, lo = max(values), min(values)
    if kind == "SubtractionCage":
        return hi - lo == total
    if kind == "DivisionCage":
        return hi % lo == 0 and hi // lo == total
    raise ValueError(f"unexpected cage kind {kind}")


def placements(size, cage):
    """Every filling of the cage that meets its clue and repeats no value in
    a row or column, as a list of (row, column, value bit) triples."""
    cells = [divmod(cell, size) for cell in cage["cells"]]
    result = []
    for values in itertools.product(range(1, size + 1), repeat=len(cells)):
        if not fits(cage["kind"], cage["total"], values):
            continue
        clash = any(values[i] == values[j] and (cells[i][0] == cells[j][0] or cells[i][1] == cells[j][1])
                    for i in range(len(cells)) for j in range(i))
        if not clash:
            result.append(tuple((r, c, 1 << v) for (r, c), v in zip(cells, values)))
    return result


def count_solutions(size, cages, limit=2):
    """Solutions of the puzzle, counted up to `limit`, and the first one."""
    rows = [0] * size
    cols = [0] * size
    found = []

    def free(placement):
        return all(not ((rows[r] | cols[c]) & bit) for r, c, bit in placement)

    def search(open_cages):
        if not open_cages:
            grid = [[0] * size for _ in range(size)]
            for placement in chosen:
                for r, c, bit in placement:
                    grid[r][c] = bit.bit_length() - 1
            found.append(grid)
            return
        narrowed = []
        for options in open_cages:
            options = [p for p in options if free(p)]
            if not options:
                return
            narrowed.append(options)
        narrowed.sort(key=len)
        first, rest = narrowed[0], narrowed[1:]
        for placement in first:
            for r, c, bit in placement:
                rows[r] |= bit
                cols[c] |= bit
            chosen.append(placement)
            search(rest)
            chosen.pop()
            for r, c, bit in placement:
                rows[r] &= ~bit
                cols[c] &= ~bit
            if len(found) >= limit:
                return

    chosen = []
    covered = sorted(cell for cage in cages for cell in cage["cells"])
    if covered != list(range(size * size)):
        raise ValueError("the cages do not cover every cell once")
    search([placements(size, cage) for cage in cages])
    return found


def read_seeds(path):
    with open(path, encoding="ascii", newline="") as f:
        text = f.read()
    seeds = []
    for number, line in enumerate(text.split("\n")[:-1], 1):
        seed, digit = line.split(" ")
        if len(seed) < 2 or len(digit) != 1 or not digit.isdigit():
            raise ValueError(f"{path}:{number}: not a 'seed digit' line: {line!r}")
        seeds.append(int(seed))
    return seeds


def main(argv):
    part, parts = 0, 1
    if "--part" in argv:
        at = argv.index("--part")
        part, parts = (int(x) for x in argv[at + 1].split("/"))
        argv = argv[:at] + argv[at + 2:]
    if not argv:
        print(__doc__, file=sys.stderr)
        return 2
    folder, sizes = argv[0], [int(a) for a in argv[1:]] or list(range(4, 10))
    failed = False
    for size in sizes:
        name = f"{size}x{size}seeds"
        seeds = read_seeds(os.path.join(folder, name + ".txt"))
        seeds += read_seeds(os.path.join(folder, name + "_bonus_2019.txt"))
        checked, size_failed = 0, False
        for seed in seeds[part::parts]:
            puzzle = gen.build(size, seed, False)
            solutions = count_solutions(size, puzzle["cages"])
            checked += 1
            if len(solutions) != 1:
                print(f"{size}x{size} seed {seed}: {len(solutions)} solutions found (at most 2 counted)")
                size_failed = True
            elif solutions[0] != puzzle["solution"]:
                print(f"{size}x{size} seed {seed}: the one solution is not the generated square")
                size_failed = True
        print(f"{size}x{size}: {checked} of {len(seeds)} puzzles have exactly one solution"
              if not size_failed else f"{size}x{size}: {checked} of {len(seeds)} puzzles checked")
        failed = failed or size_failed
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
