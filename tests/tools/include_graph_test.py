#!/usr/bin/env python3
"""check_include_graph on small made-up source trees: what it finds and what
it lets pass.

    include_graph_test.py
"""
import os
import sys
import tempfile

from check_include_graph import check
from cli_support import Checks

LAYERS = ["core", "platform", "game", "tools"]
RULES = [("game/templates", ["game/scenes"], "templates know no scenes")]


def include(*headers):
    return "".join(f'#include "{h}"\n' for h in headers)


def problems_of(files, known=()):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                out.write(text)
        return check(root, LAYERS, RULES, list(known))


# Two units that include each other through their sources only.
PAIR = {
    "core/X.h": "", "core/X.cpp": include("core/X.h", "core/Y.h"),
    "core/Y.h": "", "core/Y.cpp": include("core/Y.h", "core/X.h"),
}

CASES = [
    ("a tree that points down passes",
     {"core/a/A.h": "#pragma once\n#include <vector>\n", "core/a/A.cpp": include("core/a/A.h"),
      "platform/P.cpp": include("core/a/A.h", "SDL_not_here.h"), "tools/T.cpp": include("platform/P.cpp")},
     (), []),
    ("a header and its source count as one unit", PAIR, (), ["circle of core/X, core/Y"]),
    ("a loop of three headers",
     {"core/A.h": include("core/B.h"), "core/B.h": include("core/C.h"), "core/C.h": include("core/A.h")},
     (), ["circle of core/A, core/B, core/C: core/A.h includes core/B.h; core/B.h includes core/C.h; "
          "core/C.h includes core/A.h"]),
    ("includes beside the including file resolve there first",
     {"tools/A.h": "", "tools/A.cpp": include("B.h"), "tools/B.h": include("A.h"), "B.h": ""},
     (), ["circle of tools/A, tools/B"]),
    ("a lower layer including a higher one",
     {"core/C.cpp": include("game/G.h"), "game/G.h": "", "platform/P.h": include("tools/T.h"), "tools/T.h": ""},
     (), ["core/C.cpp includes game/G.h: core must not include game",
          "platform/P.h includes tools/T.h: platform must not include tools"]),
    ("a folder rule",
     {"game/templates/T.cpp": include("game/scenes/S.h"), "game/scenes/S.h": include("game/templates/U.h"),
      "game/templates/U.h": ""},
     (), ["game/templates/T.cpp includes game/scenes/S.h: game/templates must not include game/scenes"]),
    ("a known circle passes", PAIR, (["core/Y", "core/X"],), []),
    ("a known circle that joins another unit fails",
     {**PAIR, "core/Y.cpp": include("core/Z.h"), "core/Z.h": include("core/X.h")},
     (["core/X", "core/Y"],), ["circle of core/X, core/Y, core/Z", "known circle of core/X, core/Y is not there"]),
    ("a known circle that is gone fails",
     {"core/X.h": "", "core/Y.h": include("core/X.h")},
     (["core/X", "core/Y"],), ["known circle of core/X, core/Y is not there as listed"]),
]


def main():
    checks = Checks()
    for what, files, known, expected in CASES:
        problems = problems_of(files, known)
        checks(len(problems) == len(expected), f"{what}: {len(expected)} problems expected, got {problems}")
        for text in expected:
            checks(any(text in problem for problem in problems), f"{what}: no problem saying '{text}' in {problems}")
    return checks.report("include graph check")


if __name__ == "__main__":
    sys.exit(main())
