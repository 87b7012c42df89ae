#!/usr/bin/env python3
"""A second, independent construction of Zemra puzzles, used to check the
C++ generator: the random source, the shuffle and the problem construction
written out plainly in Python (standard library only).

    independent_generator.py SIZE FROM TO [--mod]

prints one JSON line per seed FROM..TO in the same form as
`zemra-puzzle json SIZE --seeds FROM TO [--mod]`. Seeds are 32-bit; numbers
from 2^31 on stand for the negative seed with the same bits.
"""
import json
import struct
import sys

MASK32 = 0xFFFFFFFF


def to_float32(x):
    """Round a Python float to the nearest single-precision value."""
    return struct.unpack("<f", struct.pack("<f", x))[0]


class MersenneSource:
    """The seeded source: block words made by repeated multiplication with
    69069, put out tempered, with MT19937 regeneration after 624 words."""

    N = 624
    M = 397
    MATRIX = 0x9908B0DF

    def __init__(self, seed64):
        self.state = [0] * (self.N + 1)
        x = (seed64 & MASK32) | 1
        for j in range(self.N, -1, -1):
            x = (x * 69069) & MASK32
            self.state[j] = x
        self.pos = 0
        self.draws = 0

    @staticmethod
    def temper(y):
        y ^= y >> 11
        y ^= (y << 7) & 0x9D2C5680
        y ^= (y << 15) & 0xEFC60000
        y ^= y >> 18
        return y & MASK32

    def regenerate(self):
        s = self.state
        for i in range(self.N):
            nxt = s[(i + 1) % self.N]
            mixed = (s[i] & 0x80000000) | (nxt & 0x7FFFFFFF)
            s[i] = s[(i + self.M) % self.N] ^ (mixed >> 1) ^ (self.MATRIX if nxt & 1 else 0)
        self.pos = 0

    def next_output(self):
        self.draws += 1
        if self.pos >= self.N:
            self.regenerate()
        y = self.state[self.pos]
        self.pos += 1
        return self.temper(y)

    def range(self, lo, hi):
        g = self.next_output()
        if g >= 0x80000000:
            g -= 1 << 32
        d = hi - lo
        r = abs(g) % d  # truncated remainder, then its absolute value
        return lo + r

    def unit_float(self):
        return to_float32(to_float32(float(self.range(0, 100000000))) / to_float32(100000000.0))


THRESHOLD = 5


def shuffle(items, src):
    n = len(items)
    if n < THRESHOLD:
        while n >= 2:
            k = src.range(0, n)
            n -= 1
            items[n], items[k] = items[k], items[n]
    else:
        arr = list(items)
        while True:
            k = src.range(0, n)
            arr[n - 1], arr[k] = arr[k], arr[n - 1]
            n -= 1
            if n < 2:
                break
        for i, v in enumerate(arr):
            items[i] = v


F = to_float32
P07, P55, P90 = F(0.07), F(0.55), F(0.9)
P10, P20, P50, P95 = F(0.1), F(0.2), F(0.5), F(0.95)
STEPS = {"N": (-1, 0), "E": (0, 1), "S": (1, 0), "W": (0, -1)}


def build(size, seed, mod_enabled):
    if seed >= 1 << 31:
        seed -= 1 << 32
    src = MersenneSource(seed & 0xFFFFFFFFFFFFFFFF)
    n = size
    rows = [[(i + j) % n + 1 for j in range(n)] for i in range(n)]
    shuffle(rows, src)
    for i in range(n):
        for j in range(i):
            rows[i][j], rows[j][i] = rows[j][i], rows[i][j]
    shuffle(rows, src)
    value = {r * n + c: rows[r][c] for r in range(n) for c in range(n)}

    owner = {cell: -1 for cell in range(n * n)}
    directions = ["N", "E", "S", "W"]
    cages = []
    cage_id = 0
    first = 0
    while True:
        while first < n * n and owner[first] >= 0:
            first += 1
        if first == n * n:
            break
        r, c = divmod(first, n)
        f = src.unit_float()
        grow = not (f < P07)
        goal = 2 if f < P55 else (3 if f < P90 else 4)
        members = [r * n + c]
        owner[r * n + c] = cage_id
        while grow:
            shuffle(directions, src)
            step = None
            for d in directions:
                rr, cc = r + STEPS[d][0], c + STEPS[d][1]
                if 0 <= rr < n and 0 <= cc < n and owner[rr * n + cc] == -1:
                    step = (rr, cc)
                    break
            if step is None:
                break
            r, c = step
            members.append(r * n + c)
            owner[r * n + c] = cage_id
            if len(members) == goal:
                break
        vals = [value[m] for m in members]
        if len(members) == 1:
            kind, total = "UnitCage", vals[0]
        elif len(members) == 2:
            g = src.unit_float()
            hi, lo = max(vals), min(vals)
            divisible = hi % lo == 0
            if g < P10:
                kind = "AdditionCage"
            elif g < P20:
                kind = "MultiplicationCage"
            elif not mod_enabled:
                kind = "DivisionCage" if (g < P95 and divisible) else "SubtractionCage"
            elif g < P50:
                kind = "SubtractionCage"
            elif g < P95 and divisible:
                kind = "DivisionCage"
            else:
                kind = "ModuloCage"
            total = {
                "AdditionCage": hi + lo,
                "MultiplicationCage": hi * lo,
                "SubtractionCage": hi - lo,
                "DivisionCage": hi // lo,
                "ModuloCage": hi % lo,
            }[kind]
        else:
            if src.range(0, 2) == 1:
                kind, total = "MultiplicationCage", 1
                for v in vals:
                    total *= v
            else:
                kind, total = "AdditionCage", sum(vals)
        cages.append({"id": cage_id, "kind": kind, "total": total, "cells": members})
        cage_id += 1

    return {"size": size, "seed": seed, "solution": rows, "cages": cages, "draws": src.draws}


def to_line(puzzle):
    return json.dumps(puzzle, separators=(",", ":"))


def main(argv):
    args = [a for a in argv if a != "--mod"]
    mod = len(args) != len(argv)
    if len(args) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    size, first, last = (int(a) for a in args)
    out = sys.stdout
    for seed in range(first, last + 1):
        out.write(to_line(build(size, seed, mod)) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
