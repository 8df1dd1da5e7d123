#!/usr/bin/env python3
"""Runs every benchmark program that was built on the two ten-year files and writes bench/README.md.

    python3 bench/run_all.py [--build DIR] [--work DIR] [--project FILE] [--other FILE]
                             [--runs N] [--only PROGRAM ...] [--readme FILE]

Every executable build/bench/pelm_bench* is run (the generator and the "_bare" sides that a
benchmark launches itself aside), so a benchmark added to
bench/CMakeLists.txt is picked up without a change here. How a program is called is read from its
usage line: "<db.zpd> ..." gets a fresh copy of the ten-year file, "<ten-year.zpd> <copy.zpd> ..."
gets the ten-year file and the path of a copy it makes itself (both removed afterwards), so no run
sees what another wrote and the ten-year files themselves are never written.

The two files: the one pelm_bench_generate makes (--project, made in the work folder when not given)
and the one bench/other_ten_years.py makes (--other, likewise). Each is copied into the work folder
and opened once as the program opens it (a file of an older layout is upgraded then), before any
benchmark runs; the work folder keeps them for the next run. --runs passes the number of runs to every program (each has its own default).

The tables the programs print are gathered into one table per program, a column per figure and file,
written to the README (--readme, bench/README.md by default) and printed.
"""
import argparse
import datetime
import os
import platform
import re
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

FILES = [("generated", "pelm_bench_generate"), ("other", "other_ten_years.py")]

# Figures left out of the tables: the spread of the runs and fixed limits (their verdicts stay).
DROPPED = {"best", "worst", "rows", "limit", "v3-best"}
# Words that tell a header line from a line of figures.
COLUMN_WORDS = {"best", "median", "worst", "rows", "ratio", "limit", "bare", "layer", "paint", "whole", "stats",
                "v3-best", "v3-median", "before", "after"}
UNITS = {"ms", "MB"}
# Headers that only name the operation column: no section row of their own.
GENERIC_TITLES = {"operation", "operation (ms)"}
VALUE = re.compile(r"^(-?\d+(\.\d+)?x?|-)$")


def log(text):
    print(text, file=sys.stderr, flush=True)


# ---------------------------------------------------------------- running

def programs(build, only):
    folder = os.path.join(build, "bench")
    found = []
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        path = os.path.join(folder, name)
        if not name.startswith("pelm_bench") or not os.path.isfile(path) or not os.access(path, os.X_OK):
            continue
        if name == "pelm_bench_generate" or (only and name not in only):
            continue
        # A "_bare" program is the other side of a benchmark, launched by it.
        if name.endswith("_bare"):
            continue
        found.append(path)
    # The data layer first: its figures are the baseline of the rest.
    return sorted(found, key=lambda p: (os.path.basename(p) != "pelm_bench", os.path.basename(p)))


def usage(program):
    done = subprocess.run([program], capture_output=True, text=True, env=environment())
    for line in (done.stderr + done.stdout).splitlines():
        if line.startswith("usage:"):
            return line
    return ""


def environment():
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    return env


def remove(path):
    for p in (path, path + "-journal"):
        if os.path.exists(p):
            os.remove(p)


def prepare_files(args, build):
    generator = os.path.join(build, "bench", "pelm_bench_generate")
    os.makedirs(args.work, exist_ok=True)
    bases = {}
    for key, maker in FILES:
        base = os.path.join(args.work, key + ".zpd")
        given = args.project if key == "generated" else args.other
        if given and os.path.abspath(given) != os.path.abspath(base):
            if not os.path.exists(base):
                log(f"copying {given} to {base}")
                shutil.copyfile(given, base)
                os.chmod(base, 0o644)
        elif not os.path.exists(base):
            log(f"making {base} with {maker}")
            if key == "generated":
                subprocess.run([generator, base], check=True)
            else:
                subprocess.run([sys.executable, os.path.join(HERE, "other_ten_years.py"), base], check=True)
        opened = subprocess.run([generator, "--open", base], capture_output=True, text=True, check=True)
        said = opened.stdout.strip()
        # The upgrade of a kept file was said by the run that made it.
        note = base + ".opened"
        if "upgraded" in said:
            with open(note, "w", encoding="utf-8") as f:
                f.write(said)
        elif os.path.exists(note):
            with open(note, encoding="utf-8") as f:
                said = f.read().strip() + " (in an earlier run; kept since)"
        bases[key] = (base, said)
        log(said)
    return bases


def run_one(program, base, work, runs):
    line = usage(program)
    name = os.path.basename(program)
    scratch = os.path.join(work, "run-" + name + ".zpd")
    remove(scratch)
    if "<copy.zpd>" in line:
        argv = [program, base, scratch]
    elif "<db.zpd>" in line:
        shutil.copyfile(base, scratch)
        argv = [program, scratch]
    else:
        return None
    if runs:
        argv.append(str(runs))
    started = time.time()
    done = subprocess.run(argv, capture_output=True, text=True, env=environment())
    seconds = time.time() - started
    remove(scratch)
    return {"rc": done.returncode, "stdout": done.stdout, "stderr": done.stderr, "seconds": seconds,
            "scratch": scratch}


# ---------------------------------------------------------------- reading what a program printed

def header_of(line):
    parts = re.split(r"\s{2,}", line.strip())
    if len(parts) < 2:
        return None
    columns = []
    for token in " ".join(parts[1:]).split():
        if token in UNITS and columns:
            columns[-1] += " " + token
        else:
            columns.append(token)
    if len(columns) < 2 or any(VALUE.match(c) for c in columns):
        return None
    if not any(c.split()[0] in COLUMN_WORDS for c in columns):
        return None
    return parts[0], columns


def figures_of(line):
    text = line.rstrip()
    for gap in re.finditer(r"\s{2,}", text):
        rest = text[gap.end():].split()
        if not rest or not VALUE.match(rest[0]) or not text[:gap.start()].strip():
            continue
        values = []
        while rest and VALUE.match(rest[0]):
            values.append(rest.pop(0))
        return text[:gap.start()].strip(), values, " ".join(rest)
    return None


def parse(stdout, path):
    """Sections (a header and its rows) and the other lines of one run."""
    sections, notes, plans = [], [], []
    current = None
    lines = stdout.splitlines()
    for i, line in enumerate(lines):
        if not line.strip():
            continue
        head = header_of(line)
        if head:
            title, columns = head
            unit = " (MB)" if any(c.endswith(" MB") for c in columns) else ""
            current = {"title": title + unit, "columns": [c.split()[0] for c in columns], "rows": []}
            sections.append(current)
            continue
        row = figures_of(line) if current else None
        if row:
            label, values, tail = row
            current["rows"].append((label, dict(zip(current["columns"], values)), tail))
            continue
        shown = line.strip().replace(path, os.path.basename(path))
        if shown.startswith("plan") or "plan of" in shown[:12]:
            plans.append(shown)
        elif i == 0 or shown.startswith("("):
            notes.append(shown)
    return sections, notes, plans


# ---------------------------------------------------------------- writing the tables

def description(name):
    """The leading comment of the program's source, its usage lines left out."""
    sources = {}
    for file in os.listdir(HERE):
        if file == "CMakeLists.txt" or file.endswith(".cmake"):
            with open(os.path.join(HERE, file), encoding="utf-8") as f:
                for m in re.finditer(r"add_executable\((\S+)\s+(\S+\.cpp)", f.read()):
                    sources[m.group(1)] = m.group(2)
    source = sources.get(name)
    if not source or not os.path.exists(os.path.join(HERE, source)):
        return ""
    words = []
    with open(os.path.join(HERE, source), encoding="utf-8") as f:
        for line in f:
            if not line.startswith("//"):
                break
            text = line[2:].strip()
            # The usage line, alone or ending a sentence, is the README's business: the sentence ends there.
            cut = re.sub(r":?\s*pelm_bench\S*\s+<.*$", "", text)
            if cut != text or not cut:
                if words and words[-1].endswith(":"):
                    words[-1] = words[-1][:-1]
                if cut:
                    words.append(cut)
                if words and not words[-1].endswith("."):
                    words[-1] += "."
                continue
            words.append(text)
    return " ".join(words)


def shown_columns(section):
    return tuple(c for c in section["columns"] if c not in DROPPED)


def table(results):
    """The markdown table of every file's figures for one program: one table, or one for each run of
    sections that show other figures (a section row heads each section when there are several)."""
    keys, sections = [], []
    for key, run in results:
        if not run or not run["sections"]:
            continue
        keys.append(key)
        for s in run["sections"]:
            if s["title"] not in [t for t, _, _ in sections]:
                sections.append((s["title"], shown_columns(s), []))
            rows = [r for t, _, r in sections if t == s["title"]][0]
            for label, _, _ in s["rows"]:
                if label not in rows:
                    rows.append(label)
    if not keys:
        return []
    out = []
    groups = []
    for title, columns, labels in sections:
        if groups and groups[-1][0] == columns:
            groups[-1][1].append((title, labels))
        else:
            groups.append((columns, [(title, labels)]))
    for columns, members in groups:
        if out:
            out.append("")
        out += group_table(results, keys, list(columns), members, len(sections) > 1)
    return out


def group_table(results, keys, columns, sections, titled):
    head = ["operation"] + [f"{c}, {k}" for k in keys for c in columns]
    out = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
    for title, labels in sections:
        if titled and title not in GENERIC_TITLES:
            out.append("| **" + title + "** |" + " |" * (len(head) - 1))
        for label in labels:
            cells = [label.replace("|", "\\|")]
            for key, run in results:
                if key not in keys:
                    continue
                found = None
                for s in run["sections"]:
                    if s["title"] == title:
                        for l, values, tail in s["rows"]:
                            if l == label:
                                found = (values, tail)
                values, tail = found if found else ({}, "")
                file_cells = [values.get(c, "") for c in columns]
                if tail and file_cells:
                    last = max((i for i, v in enumerate(file_cells) if v), default=len(file_cells) - 1)
                    file_cells[last] = (file_cells[last] + " " + tail).strip()
                cells += file_cells
            out.append("| " + " | ".join(cells) + " |")
    return out


def machine():
    model = ""
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as f:
            for line in f:
                if line.startswith("model name"):
                    model = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    load = os.getloadavg()[0] if hasattr(os, "getloadavg") else 0
    return f"{os.cpu_count()} cores ({model or platform.machine()}), load {load:.1f} at the start"


def revision():
    done = subprocess.run(["git", "-C", ROOT, "log", "-1", "--format=%h (%cd)", "--date=short"], capture_output=True,
                          text=True)
    return "commit " + done.stdout.strip() if done.returncode == 0 and done.stdout.strip() else "this tree"


def readme(args, bases, results, started, finished):
    out = [
        "# Benchmarks",
        "",
        "The current figures of every benchmark program on a ten-year file, as `bench/run_all.py` wrote them;",
        "earlier runs are in the history of this file. The programs time the program's own code (its data",
        "layer, its windows through their openers and handlers, offscreen) on the database of a very busy",
        "studio after ten years, most of them against a bare SQLite reading of the same rows; none is run",
        "by CTest.",
        "",
        "## Running them",
        "",
        "The programs are built with the option `PELM_BUILD_BENCH`:",
        "",
        "    cmake -S . -B build -DPELM_BUILD_BENCH=ON && cmake --build build -j 6",
        "    python3 bench/run_all.py                       # makes both files in /tmp/pelm_bench_run",
        "    python3 bench/run_all.py --project GENERATED.zpd --other OTHER.zpd   # files made before",
        "",
        "`run_all.py` runs every `build/bench/pelm_bench*` program (a new one is picked up by itself) on the",
        "file `pelm_bench_generate` makes (\"generated\": 100 000 photo orders in booking order, payments",
        "order by order, 60 000 members) and on the file `bench/other_ten_years.py` makes, written apart from",
        "the generator so that the figures are not tuned to one file's shape (\"other\": a studio that grew,",
        "seasonal peaks, order numbers out of booking order, payments interleaved, long and empty texts,",
        "1.4 million sales lines; a file of the first layout, upgraded when first opened). Each program gets",
        "a fresh copy, so the two files are never written; `--runs N` sets every program's runs, `--only",
        "pelm_bench_windows` runs one; the work folder keeps the two opened files for the next run (remove",
        "it to start afresh). The tools use the installation's database password",
        "(`PELM_DB_PASSWORD`, otherwise the built-in one). A program may also be run by hand: its usage",
        "line says what it takes, and its source begins with what it times.",
        "",
        "In the tables, figures are medians in ms unless a section says otherwise; \"bare\" is the same rows",
        "read through bare SQLite calls on a connection opened as the program opens its own (one thread, no",
        "mutex on every call, the same key, cipher settings and page cache), \"ratio\" the median of the",
        "paired rounds' ratios of the program to bare (within 15 % either way: at parity). A benchmark",
        "exits with 1 when one of its figures passes its limit; that is shown under its table.",
        "",
        f"Run of {started:%Y-%m-%d %H:%M} to {finished:%H:%M} on {machine()}, with the programs built",
        f"from {revision()}. A machine shared with other builds varies single figures by a third or more;",
        "the paired ratios are steadier.",
        "",
    ]
    for key, (base, opened) in bases.items():
        out.append(f"- {key}: {opened.replace(base, os.path.basename(base))}")
    out.append("")
    names = sorted({n for n, _, _ in results}, key=lambda n: (n != "pelm_bench", n))
    for name in names:
        per_file = [(k, r) for n, k, r in results if n == name]
        out += ["## " + name, ""]
        text = description(name)
        if text:
            out += [text, ""]
        out += table(per_file)
        out.append("")
        footnotes = []
        for key, run in per_file:
            if not run:
                continue
            for note in run["notes"]:
                if note.startswith("(") and note not in footnotes:
                    footnotes.append(note)
            first = [n for n in run["notes"] if not n.startswith("(")]
            if first:
                out.append(f"- {key}: {first[0]}")
            if run["rc"] != 0:
                last = [l for l in run["stderr"].splitlines() if l.strip()]
                out.append(f"- {key}: exit code {run['rc']}" + (f": {last[-1]}" if last else ""))
            out.append(f"- {key}: ran {run['seconds']:.0f} s")
        out += [""] + footnotes
        plans = [(k, r["plans"]) for k, r in per_file if r and r["plans"]]
        if plans:
            out += ["", "<details><summary>How SQLite runs the statements</summary>", ""]
            for key, lines in plans:
                out += [f"{key}:", "", "```"] + lines + ["```", ""]
            out.append("</details>")
        out.append("")
    return "\n".join(out).rstrip() + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--work", default="/tmp/pelm_bench_run")
    parser.add_argument("--project", help="the file pelm_bench_generate made (made in --work when not given)")
    parser.add_argument("--other", help="the file other_ten_years.py made (made in --work when not given)")
    parser.add_argument("--runs", type=int)
    parser.add_argument("--only", nargs="*", default=[])
    parser.add_argument("--readme", default=os.path.join(HERE, "README.md"))
    args = parser.parse_args()

    found = programs(args.build, set(args.only))
    if not found:
        sys.exit(f"run_all.py: no benchmark program in {args.build}/bench (configure with -DPELM_BUILD_BENCH=ON)")
    started = datetime.datetime.now()
    bases = prepare_files(args, args.build)
    results = []
    for key, (base, _) in bases.items():
        for program in found:
            name = os.path.basename(program)
            log(f"{name} on the {key} file ...")
            run = run_one(program, base, args.work, args.runs)
            if run is None:
                log(f"  {name}: usage not understood, left out")
                continue
            run["sections"], run["notes"], run["plans"] = parse(run["stdout"], run["scratch"])
            if not run["sections"]:
                run["notes"] = run["notes"] or [l for l in run["stdout"].splitlines() if l.strip()][:1]
            log(f"  exit code {run['rc']}, {run['seconds']:.0f} s")
            results.append((name, key, run))
    text = readme(args, bases, results, started, datetime.datetime.now())
    with open(args.readme, "w", encoding="utf-8") as f:
        f.write(text)
    print(text)


if __name__ == "__main__":
    main()
