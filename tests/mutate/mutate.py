#!/usr/bin/env python3
"""Mutation runs: apply one textual change at a time, rebuild one target,
run the matching tests, and say whether the tests noticed.

A developer's tool, not a test.  Usage:

    tests/mutate/mutate.py [-B build] [-j N] [-k SUBSTR] LIST...

A list holds blocks separated by blank lines; '#' starts a comment line.
Keys (one per line, "key: value"):

    name:   a short label (default: file:line of the change)
    file:   source path relative to the repository top
    from:   text that must occur exactly once in the file
    to:     its replacement
    build:  ninja target(s) to rebuild, space separated
    tests:  ctest -R regular expression selecting the tests to run

"\\n" in from/to stands for a newline.  A block without file/from/to
sets defaults for the blocks after it (build, tests, file).

Each mutant ends as one of:
    killed     the build succeeded and at least one test failed
    survived   the build succeeded and every selected test passed
    stillborn  the mutated source did not build (a weak mutant: rewrite it)
    bad        'from' was not found exactly once, or no test matches
The source is always restored, and the touched targets rebuilt at the end.
"""
import argparse
import os
import re
import subprocess
import sys
import time

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
KEYS = ("name", "file", "from", "to", "build", "tests")


def parse(path):
    blocks, cur = [], {}
    with open(path) as f:
        lines = f.read().split("\n")
    for raw in lines + [""]:
        line = raw.rstrip("\n")
        if line.strip().startswith("#"):
            continue
        if not line.strip():
            if cur:
                blocks.append(cur)
                cur = {}
            continue
        m = re.match(r"\s*(\w+):\s?(.*)$", line)
        if not m or m.group(1) not in KEYS:
            sys.exit(f"{path}: cannot read line: {line!r}")
        cur[m.group(1)] = m.group(2).replace("\\n", "\n")
    mutants, defaults = [], {}
    for b in blocks:
        if not {"from", "to"} <= b.keys():
            defaults.update(b)
            continue
        m = dict(defaults)
        m.update(b)
        missing = [k for k in ("file", "build", "tests") if k not in m]
        if missing:
            sys.exit(f"{path}: mutant {b} lacks {', '.join(missing)}")
        mutants.append(m)
    return mutants


def run(cmd, log, timeout=None):
    with open(log, "a") as out:
        out.write("$ " + " ".join(cmd) + "\n")
        out.flush()
        try:
            return subprocess.run(cmd, cwd=TOP, stdout=out, stderr=subprocess.STDOUT,
                                  timeout=timeout).returncode
        except subprocess.TimeoutExpired:
            out.write("timed out\n")
            return 124


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("lists", nargs="+")
    ap.add_argument("-B", "--build-dir", default="build")
    ap.add_argument("-j", "--jobs", default=str(max(1, (os.cpu_count() or 2) // 2)))
    ap.add_argument("-k", "--only", help="run only mutants whose name contains this")
    ap.add_argument("--log", default=None, help="where build and test output goes")
    ap.add_argument("--timeout", type=int, default=900, help="seconds for one mutant's tests")
    a = ap.parse_args()
    bdir = os.path.join(TOP, a.build_dir) if not os.path.isabs(a.build_dir) else a.build_dir
    log = a.log or os.path.join(bdir, "mutate.log")
    open(log, "w").close()

    mutants = []
    for lst in a.lists:
        mutants += parse(lst)
    results, targets = [], set()
    for m in mutants:
        path = os.path.join(TOP, m["file"])
        with open(path) as f:
            orig = f.read()
        n = orig.count(m["from"])
        line = orig[: max(orig.find(m["from"]), 0)].count("\n") + 1
        name = m.get("name") or f"{m['file']}:{line}"
        if a.only and a.only not in name:
            continue
        if n != 1:
            results.append((name, "bad", f"'from' found {n} times"))
            print(f"{'bad':10} {name}", flush=True)
            continue
        listed = subprocess.run(["ctest", "--test-dir", bdir, "-N", "-R", m["tests"]],
                                capture_output=True, text=True).stdout
        total = re.search(r"Total Tests: (\d+)", listed)
        if not total or total.group(1) == "0":
            results.append((name, "bad", "no test matches"))
            print(f"{'bad':10} {name}  (no test matches {m['tests']!r})", flush=True)
            continue
        t0 = time.time()
        build = m["build"].split()
        targets.update(build)
        try:
            with open(path, "w") as f:
                f.write(orig.replace(m["from"], m["to"], 1))
            with open(log, "a") as out:
                out.write(f"\n=== {name}\n")
            if run(["ninja", "-C", bdir] + build, log) != 0:
                verdict = "stillborn"
            else:
                rc = run(["ctest", "--test-dir", bdir, "-R", m["tests"], "-j", a.jobs,
                          "--timeout", "600"], log, a.timeout)
                verdict = "killed" if rc != 0 else "survived"
        finally:
            with open(path, "w") as f:
                f.write(orig)
        results.append((name, verdict, f"{time.time() - t0:.0f} s"))
        print(f"{verdict:10} {name}  ({results[-1][2]})", flush=True)
    if targets:
        run(["ninja", "-C", bdir] + sorted(targets), log)
    counts = {}
    for _, v, _ in results:
        counts[v] = counts.get(v, 0) + 1
    print("summary: " + ", ".join(f"{v} {c}" for v, c in sorted(counts.items())))
    survivors = [r for r in results if r[1] == "survived"]
    for name, _, _ in survivors:
        print(f"  survived: {name}")
    return 1 if survivors else 0


if __name__ == "__main__":
    sys.exit(main())
