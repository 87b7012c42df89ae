#!/usr/bin/env python3
"""zemra-puzzle print: the documents read back. PDF page counts and paper
sizes over per-page counts and --solutions, the captions and clues as text,
an SVG whose cage outlines enclose exactly the cages' cells (one path per
cage), catalogue levels from a resource folder of our own, pages rendered to
pixels with nothing printed in the margins, argument errors (status 2, no
file) and unwritable paths (status 1, no file left).

    print_cli_test.py TOOL
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cli_support import Checks, check_usage_errors, run  # noqa: E402

SVG = "{http://www.w3.org/2000/svg}"
POINTS_PER_MM = 72 / 25.4
PAPER = {"a4": (595.276, 841.89), "letter": (612.0, 792.0)}


def pdf_info(path):
    """pdfinfo's fields, or the page count from the file when it is absent."""
    if shutil.which("pdfinfo"):
        out = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=False).stdout
        return dict(line.split(":", 1) for line in out.splitlines() if ":" in line)
    with open(path, "rb") as f:
        return {"Pages": str(len(re.findall(rb"/Type\s*/Page\b(?!s)", f.read())))}


def pdf_text(path, page=None):
    pages = ["-f", str(page), "-l", str(page)] if page else []
    r = subprocess.run(["pdftotext", "-layout"] + pages + [path, "-"], capture_output=True, text=True,
                       check=False)
    return r.stdout


def puzzle(tool, size, seed):
    return json.loads(run(tool, ["json", str(size), str(seed)]).stdout)


def clue_text(cage):
    suffix = {"AdditionCage": " (+)", "MultiplicationCage": " (\u00d7)", "SubtractionCage": " (-)",
              "DivisionCage": " (\u00f7)", "UnitCage": ""}[cage["kind"]]
    return f"{cage['total']}{suffix}"


def parse_path(d):
    """The closed loops of an SVG path of M, L and Z commands."""
    tokens = re.findall(r"[A-Za-z]|-?[\d.]+(?:e-?\d+)?", d)
    loops, current, i = [], [], 0
    while i < len(tokens):
        command = tokens[i]
        if command in "ML":
            point = (float(tokens[i + 1]), float(tokens[i + 2]))
            if command == "M" and current:
                loops.append((current, False))
                current = []
            current.append(point)
            i += 3
        elif command == "Z":
            loops.append((current, True))
            current = []
            i += 1
        else:
            raise ValueError(f"unexpected path command {command!r}")
    if len(current) > 1:
        loops.append((current, False))
    return [points for points, closed in loops if closed]


def inside(point, loops):
    """Even-odd test of a point against every loop."""
    x, y = point
    crossings = 0
    for loop in loops:
        for (x1, y1), (x2, y2) in zip(loop, loop[1:] + loop[:1]):
            if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                crossings += 1
    return crossings % 2 == 1


def stroked_paths(svg_path):
    """(stroke width, closed loops) of every stroked path outside <defs>."""
    root = ET.parse(svg_path).getroot()
    found = []
    for element in root:
        if element.tag == SVG + "defs":
            continue
        for path in element.iter(SVG + "path"):
            style = path.get("style", "")
            width = re.search(r"stroke-width:([\d.]+)", style)
            if "fill:none" in style and width:
                loops = parse_path(path.get("d", ""))
                matrix = re.match(r"matrix\(([^)]*)\)", path.get("transform", ""))
                if matrix:
                    a, b, c, d, e, f = (float(v) for v in matrix.group(1).split(","))
                    loops = [[(a * x + c * y + e, b * x + d * y + f) for x, y in loop] for loop in loops]
                found.append((float(width.group(1)), loops))
    return root, found


def check_svg_boards(svg_path, puzzles, check, label):
    """Every frame on the canvas is a board, in reading order; the closed
    outlines inside it are one per cage, each around exactly that cage's
    cells."""
    root, paths = stroked_paths(svg_path)
    closed = [(w, loops) for w, loops in paths if loops]
    frame_width = max(w for w, _ in closed) if closed else 0
    frames = sorted((loops[0] for w, loops in closed if w == frame_width and len(loops) == 1),
                    key=lambda loop: (min(p[1] for p in loop), min(p[0] for p in loop)))
    outlines = [loops for w, loops in closed if w != frame_width]
    check(len(frames) == len(puzzles), f"{label}: {len(frames)} board frames, expected {len(puzzles)}")
    used = 0
    for frame, doc in zip(frames, puzzles):
        x0, y0 = min(p[0] for p in frame), min(p[1] for p in frame)
        side = max(p[0] for p in frame) - x0
        n = doc["size"]
        pitch = side / n
        mine = [loops for loops in outlines
                if all(x0 - 1 <= x <= x0 + side + 1 and y0 - 1 <= y <= y0 + side + 1
                       for loop in loops for x, y in loop)]
        used += len(mine)
        drawn = sorted(sorted(r * n + c for r in range(n) for c in range(n)
                              if inside((x0 + (c + 0.5) * pitch, y0 + (r + 0.5) * pitch), loops))
                       for loops in mine)
        wanted = sorted(sorted(cage["cells"]) for cage in doc["cages"])
        check(drawn == wanted, f"{label}: seed {doc['seed']}: the outlines enclose {drawn}, the cages are {wanted}")
    check(used == len(outlines), f"{label}: {len(outlines) - used} outlines outside every board")
    return root


def gray_pages(pdf, dpi):
    """The pages rendered as 8-bit grey rows."""
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run(["pdftoppm", "-gray", "-r", str(dpi), pdf, os.path.join(tmp, "p")], check=True)
        pages = []
        for name in sorted(os.listdir(tmp)):
            with open(os.path.join(tmp, name), "rb") as f:
                data = f.read()
            magic, width, height, _maxval, body = re.match(rb"(P5)\s+(\d+)\s+(\d+)\s+(\d+)\s(.*)", data,
                                                          re.S).groups()
            width, height = int(width), int(height)
            pages.append([body[r * width:(r + 1) * width] for r in range(height)])
        return pages


def main(argv):
    tool = argv[0]
    check = Checks()
    with tempfile.TemporaryDirectory() as tmp:
        def out(name):
            return os.path.join(tmp, name)

        # Page arithmetic and paper: (seeds, options, pages, paper).
        seeds6 = ["12345", "1", "2", "-7", "4294967295", "99", "100"]
        table = [
            (seeds6[:1], [], 1, "a4"),
            (seeds6[:5], [], 2, "a4"),  # four a page by default
            (seeds6[:5], ["--solutions"], 4, "a4"),
            (seeds6[:6], ["--per-page", "6", "--paper", "letter"], 1, "letter"),
            (seeds6[:7], ["--per-page", "6", "--solutions"], 4, "a4"),
            (seeds6[:3], ["--per-page", "1", "--solutions", "--paper", "a4"], 6, "a4"),
            (seeds6[:3], ["--per-page", "2"], 2, "a4"),
        ]
        for seeds, options, pages, paper in table:
            label = f"{len(seeds)} puzzles {' '.join(options)}"
            path = out("t.pdf")
            r = run(tool, ["print", "6"] + seeds + ["--out", path] + options)
            check(r.returncode == 0, f"{label}: status {r.returncode}, {r.stderr!r}")
            s = "" if len(seeds) == 1 else "s"
            check(r.stdout == f"{path}: {len(seeds)} puzzle{s} on {pages} page{'' if pages == 1 else 's'}\n",
                  f"{label}: stdout {r.stdout!r}")
            info = pdf_info(path)
            check(info.get("Pages", "").strip() == str(pages), f"{label}: {info.get('Pages')} pages, expected {pages}")
            if "Page size" in info:
                w, h = (float(v) for v in re.findall(r"[\d.]+", info["Page size"])[:2])
                check(abs(w - PAPER[paper][0]) < 0.5 and abs(h - PAPER[paper][1]) < 0.5,
                      f"{label}: page size {info['Page size']}")
            check(sorted(os.listdir(tmp)) == ["t.pdf"], f"{label}: the folder holds {os.listdir(tmp)}")
            os.remove(path)

        # Captions and clues as text: numbered by place, seeds as the signed
        # 32-bit seed; every clue on the puzzle page and on its solution page.
        path = out("text.pdf")
        r = run(tool, ["print", "6", "12345", "4294967295", "--out", path, "--per-page", "2", "--solutions"])
        check(r.returncode == 0, f"captions: status {r.returncode} {r.stderr!r}")
        if shutil.which("pdftotext"):
            for page in (1, 2):
                text = pdf_text(path, page)
                squeezed = re.sub(r"\s+", " ", text)
                check(re.search(r"Puzzle 1 +6x6 \u00b7 seed 12345", text) is not None and
                      re.search(r"Puzzle 2 +6x6 \u00b7 seed -1\b", text) is not None,
                      f"captions of page {page}: {text!r}")
                check(("Solutions" in text) == (page == 2), f"page {page} title: {text[:80]!r}")
                check(f"Page {page} of 2" in text, f"page {page}: no page number")
                for seed in (12345, -1):
                    for cage in puzzle(tool, 6, seed)["cages"]:
                        check(clue_text(cage) in squeezed, f"page {page}: clue {clue_text(cage)!r} of seed {seed} missing")

        # SVG: the pages stand one below the other; one outline per cage.
        for size, seeds in ((6, ["12345", "-7", "99", "100", "2024"]), (9, ["5", "4294967295"])):
            path = out(f"b{size}.svg")
            r = run(tool, ["print", str(size)] + seeds + ["--out", path, "--per-page", "4", "--solutions",
                                                         "--paper", "letter"])
            check(r.returncode == 0, f"svg {size}: status {r.returncode} {r.stderr!r}")
            if r.returncode != 0:
                continue
            wanted = [puzzle(tool, size, seed) for seed in seeds]
            root = check_svg_boards(path, wanted + wanted, check, f"svg {size}x{size}")
            pages = 2 * ((len(seeds) + 3) // 4)
            check(float(root.get("width", "0pt")[:-2]) == 612 and
                  abs(float(root.get("height", "0pt")[:-2]) - 792 * pages) < 0.01,
                  f"svg {size}: canvas {root.get('width')} x {root.get('height')}, expected {pages} pages")

        # Catalogue levels, numbered as the level list numbers them: the main
        # list by difficulty digit (highest first), then the bonus list.
        assets = out("assets")
        os.makedirs(os.path.join(assets, "resources"))
        with open(os.path.join(assets, "resources", "5x5seeds.txt"), "w") as f:
            f.write("111 5\n222 9\n333 7\n")
        with open(os.path.join(assets, "resources", "5x5seeds_bonus_2019.txt"), "w") as f:
            f.write("-444 9\n")
        env = dict(os.environ, ZEMRA_ASSET_DIR=assets)
        path = out("levels.pdf")
        r = run(tool, ["print", "--level", "5", "2", "4", "--out", path, "--per-page", "6"], env=env)
        check(r.returncode == 0 and pdf_info(path).get("Pages", "").strip() == "1",
              f"levels: status {r.returncode} {r.stderr!r}")
        if r.returncode == 0 and shutil.which("pdftotext"):
            text = pdf_text(path)
            found = re.findall(r"Level (\d+) +5x5 \u00b7 seed (-?\d+)", text)
            check(found == [("2", "333"), ("3", "111"), ("4", "-444")], f"levels 2-4: {found}")
        r = run(tool, ["print", "--level", "5", "1", "5", "--out", path], env=env)
        check(r.returncode == 2 and "TO must be an integer from 1 to 4" in r.stderr, f"level 5 of 4: {r.stderr!r}")
        r = run(tool, ["print", "--level", "7", "1", "1", "--out", out("none.pdf")], env=env)
        check(r.returncode == 1 and "no 7x7 levels" in r.stderr and not os.path.exists(out("none.pdf")),
              f"no catalogue: status {r.returncode} {r.stderr!r}")
        r = run(tool, ["print", "--level", "9", "120", "120", "--out", path])
        check(r.returncode == 0 and "Level 120" in (pdf_text(path) if shutil.which("pdftotext") else "Level 120"),
              f"the shipped catalogue's last level: {r.returncode} {r.stderr!r}")

        # Rendered: ink in every slot, none in the margins (12 mm of 14).
        if shutil.which("pdftoppm"):
            dpi = 40
            band = int(12 * POINTS_PER_MM / 72 * dpi)
            for paper, per_page in (("a4", "1"), ("letter", "4"), ("a4", "6"), ("letter", "6")):
                path = out("r.pdf")
                run(tool, ["print", "9"] + [str(s) for s in range(1, 8)] +
                    ["--out", path, "--paper", paper, "--per-page", per_page, "--solutions"])
                for number, rows in enumerate(gray_pages(path, dpi), 1):
                    label = f"{paper}, {per_page} a page, page {number}"
                    height, width = len(rows), len(rows[0])
                    edge = [rows[r][c] for r in range(height) for c in range(width)
                            if r < band or r >= height - band or c < band or c >= width - band]
                    check(min(edge) > 250, f"{label}: something printed within the margin")
                    dark = sum(1 for row in rows for v in row if v < 100)
                    check(dark > width * height // 400, f"{label}: hardly any ink ({dark} dark pixels)")

        # Unwritable paths: status 1, one line, no file left behind.
        folder = out("target.pdf")
        os.mkdir(folder)
        before = sorted(os.listdir(tmp))
        for label, path in (("a folder", folder), ("a missing folder", out("missing/x.pdf"))):
            r = run(tool, ["print", "6", "1", "--out", path])
            check(r.returncode == 1 and r.stderr.startswith(f"zemra-puzzle: cannot write {path}: ") and
                  r.stderr.count("\n") == 1, f"{label}: status {r.returncode}, {r.stderr!r}")
            check(sorted(os.listdir(tmp)) == before and os.listdir(folder) == [],
                  f"{label}: left {sorted(set(os.listdir(tmp)) - set(before))}")

        # Argument errors: status 2 with the usage, and no file.
        check_usage_errors(tool, [(["print"] + args, message) for args, message in (
            ([], "missing arguments"),
            (["6"], "missing arguments"),
            (["6", "1"], "needs --out FILE"),
            (["6", "1", "--out", out("x.png")], "must end in .pdf or .svg"),
            (["6", "1", "--out", out("pdf")], "must end in .pdf or .svg"),
            (["6", "1", "--out"], "--out needs a value"),
            (["6", "1", "--out", out("a.pdf"), "--out", out("b.pdf")], "given twice"),
            (["6", "1", "--out", out("a.pdf"), "--paper", "a5"], "--paper must be a4 or letter"),
            (["6", "1", "--out", out("a.pdf"), "--per-page", "3"], "--per-page must be 1, 2, 4 or 6"),
            (["6", "1", "--out", out("a.pdf"), "--per-page", "8"], "--per-page must be an integer from 1 to 6"),
            (["6", "1", "--out", out("a.pdf"), "--per-page", "two"], "--per-page must be an integer"),
            (["10", "1", "--out", out("a.pdf")], "size must be 4 to 9"),
            (["6", "1", "x", "--out", out("a.pdf")], "seed must be a 32-bit integer"),
            (["6", "4294967296", "--out", out("a.pdf")], "seed must be a 32-bit integer"),
            (["6", "1", "--out", out("a.pdf"), "--bogus"], "unknown option '--bogus'"),
            (["--level", "6", "1", "--out", out("a.pdf")], "print --level: missing arguments"),
            (["--level", "6", "1", "2", "3", "--out", out("a.pdf")], "unexpected argument '3'"),
            (["--level", "6", "0", "2", "--out", out("a.pdf")], "FROM must be an integer from 1 to"),
            (["--level", "6", "3", "2", "--out", out("a.pdf")], "FROM must not be greater than TO"),
            (["--level", "6", "1", "121", "--out", out("a.pdf")], "TO must be an integer from 1 to 120"),
        )], check)
        check(sorted(os.listdir(tmp)) == before, f"argument errors left {sorted(set(os.listdir(tmp)) - set(before))}")

    return check.report("zemra-puzzle print")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
