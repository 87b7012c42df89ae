#!/usr/bin/env python3
"""The include graph of the sources points down only. Every #include "..."
of a file under the source root is resolved as the build resolves it (the
including file's folder first, then the source root) and the check fails,
naming the files, when

  - units include each other, directly or through a loop (a unit is a
    header with its source: X.h and X.cpp are the unit X), or
  - a layer includes a layer above it (core, platform, game, tools, from
    the bottom), or a folder includes one that the folder rules keep above it.

    check_include_graph.py SOURCE_ROOT
"""
import os
import re
import sys

# The layers from the bottom up; each includes only itself and those below.
LAYERS = ["core", "platform", "game", "tools"]

# Inside a layer: the folders a folder must not include, and why.
FOLDER_RULES = [
    ("core/services", ["core/util", "core/puzzle", "core/data", "core/solver", "core/catalogue"],
     "the service interfaces are the base of the core"),
    ("core/util", ["core/puzzle", "core/data", "core/solver", "core/catalogue"],
     "the small utilities know no puzzle, stored data or catalogue"),
    ("core/puzzle", ["core/data", "core/solver", "core/catalogue"],
     "the puzzle model knows no stored data, solver or catalogue"),
    ("core/solver", ["core/data", "core/catalogue"],
     "the solvers know no stored data or catalogue"),
    ("core/data", ["core/solver", "core/catalogue"],
     "the stored data knows no solver or catalogue"),
    ("platform/engine", ["platform/ads", "platform/audio", "platform/services", "platform/store"],
     "the engine is the base of the platform layer"),
    ("game/panels/parts", ["game/panels/menu", "game/panels/ads", "game/scenes"],
     "the parts the panels share know no panel or scene"),
    ("game/panels/menu", ["game/panels/ads", "game/scenes"],
     "the menu panels know no scene"),
    ("game/panels/ads", ["game/panels/menu", "game/scenes"],
     "the advertising panels know no menu panel or scene"),
    ("game/scenes/Game/board", ["game/panels", "game/scenes/Game/hud", "game/scenes/Game/pads",
                                "game/scenes/Game/panels"],
     "the board's pieces know nothing around the board"),
    ("game/scenes/Game/hud", ["game/panels/menu", "game/panels/ads", "game/scenes/Game/pads",
                              "game/scenes/Game/panels"],
     "the buttons around the board know no pad or panel"),
    ("game/scenes/Game/pads", ["game/panels/menu", "game/panels/ads", "game/scenes/Game/hud",
                               "game/scenes/Game/panels"],
     "the entry pads know no button around the board or panel"),
    ("game/scenes/MainMenu", ["game/scenes/Game", "game/scenes/LevelSelection", "game/scenes/Startup"],
     "a scene loads another by its name only"),
    ("game/scenes/LevelSelection", ["game/scenes/Game", "game/scenes/MainMenu", "game/scenes/Startup"],
     "a scene loads another by its name only"),
    ("game/scenes/Startup", ["game/scenes/Game", "game/scenes/LevelSelection", "game/scenes/MainMenu"],
     "a scene loads another by its name only"),
]

# The circles that are known and exempt by name, each as the exact group of
# units it joins. A new circle, a known one that joins more units, and an
# entry whose circle is gone (the entry is then deleted) fail the check.
KNOWN_CIRCLES = [
    # Objects, their components and the world that holds them, with the
    # components the world's frame and the canvas walk through by type.
    ["platform/engine/Canvas", "platform/engine/CanvasGroup", "platform/engine/Component",
     "platform/engine/Graphic", "platform/engine/Object", "platform/engine/RectMask",
     "platform/engine/RectTransform", "platform/engine/SceneManager", "platform/engine/Time",
     "platform/engine/World"],
]

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_includes(root):
    """{file: [included file, ...]} of the files under root, paths relative
    to root with "/"; includes that resolve to no file under root (outside
    the sources) are left out."""
    includes = {}
    for folder, _, names in os.walk(root):
        for name in sorted(names):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
            targets = []
            with open(os.path.join(root, path), encoding="utf-8") as source:
                for line in source:
                    match = INCLUDE.match(line)
                    if match:
                        target = resolve(root, path, match.group(1))
                        if target:
                            targets.append(target)
            includes[path] = targets
    return includes


def resolve(root, path, written):
    for base in (os.path.dirname(path), ""):
        candidate = os.path.normpath(os.path.join(base, written)).replace(os.sep, "/")
        if not candidate.startswith("../") and os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def unit_of(path):
    return os.path.splitext(path)[0]


def circles(includes):
    """The strongly connected groups of two or more units, each as the sorted
    list of its units, with one loop through the group's first unit given as
    the includes that make it."""
    graph = {}
    via = {}
    for path, targets in includes.items():
        graph.setdefault(unit_of(path), set())
        for target in targets:
            a, b = unit_of(path), unit_of(target)
            if a != b:
                graph[a].add(b)
                graph.setdefault(b, set())
                via.setdefault((a, b), (path, target))
    groups = [sorted(group) for group in strongly_connected(graph) if len(group) > 1]
    return [(group, loop_through(group, graph, via)) for group in sorted(groups)]


def strongly_connected(graph):
    # Tarjan's algorithm, iterative so that deep include chains need no
    # deep recursion.
    index, low, on_stack, stack, groups = {}, {}, set(), [], []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is None:
                work.pop()
                if work:
                    low[work[-1][0]] = min(low[work[-1][0]], low[node])
                if low[node] == index[node]:
                    group = set()
                    while True:
                        member = stack.pop()
                        on_stack.discard(member)
                        group.add(member)
                        if member == node:
                            break
                    groups.append(group)
            elif child not in index:
                index[child] = low[child] = counter
                counter += 1
                stack.append(child)
                on_stack.add(child)
                work.append((child, iter(sorted(graph[child]))))
            elif child in on_stack:
                low[node] = min(low[node], index[child])
    return groups


def loop_through(group, graph, via):
    """The shortest loop from the group's first unit back to it, as the
    includes ("file includes file") along it."""
    members = set(group)
    start = group[0]
    previous = {}
    frontier = [start]
    while frontier:
        following = []
        for unit in frontier:
            for child in sorted(graph[unit] & members):
                if child == start:
                    steps = [(unit, child)]
                    while steps[0][0] != start:
                        steps.insert(0, (previous[steps[0][0]], steps[0][0]))
                    return [via[step] for step in steps]
                if child not in previous:
                    previous[child] = unit
                    following.append(child)
        frontier = following
    return []


def layer_problems(includes, layers, folder_rules):
    problems = []
    rank = {layer: i for i, layer in enumerate(layers)}
    for path, targets in sorted(includes.items()):
        for target in targets:
            source_layer, target_layer = path.split("/")[0], target.split("/")[0]
            if source_layer in rank and target_layer in rank and rank[target_layer] > rank[source_layer]:
                problems.append(f"{path} includes {target}: {source_layer} must not include {target_layer}")
            for folder, forbidden, reason in folder_rules:
                if not path.startswith(folder + "/"):
                    continue
                for above in forbidden:
                    if target.startswith(above + "/"):
                        problems.append(f"{path} includes {target}: {folder} must not include {above} ({reason})")
    return problems


def check(root, layers=LAYERS, folder_rules=FOLDER_RULES, known_circles=KNOWN_CIRCLES):
    """Everything wrong with the include graph under root, one text each."""
    includes = read_includes(root)
    problems = []
    found = circles(includes)
    known = [sorted(group) for group in known_circles]
    for group, loop in found:
        if group not in known:
            steps = "; ".join(f"{a} includes {b}" for a, b in loop)
            problems.append(f"circle of {', '.join(group)}: {steps}")
    found_groups = [group for group, _ in found]
    for group in known:
        if group not in found_groups:
            problems.append(f"the known circle of {', '.join(group)} is not there as listed: "
                            "update or delete its entry in KNOWN_CIRCLES")
    problems += layer_problems(includes, layers, folder_rules)
    return problems


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    root = sys.argv[1]
    problems = check(root)
    for problem in problems:
        print("FAIL:", problem)
    files = len(read_includes(root))
    print(f"{'FAILED' if problems else 'ok'}: include graph of {files} files ({len(problems)} problems)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
