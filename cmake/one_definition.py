#!/usr/bin/env python3
"""Fails when one external name is defined in more than one of the given static libraries.

A program that links two such libraries gets whichever definition the linker meets first, so
the result depends on link order. Weak definitions (inline functions, templates) are
allowed to repeat; strong ones (functions, variables) are not.

    one_definition.py LIB.a [LIB.a ...]
"""
import collections
import subprocess
import sys

STRONG = set("TDBRG")  # text, data, bss, read-only, small data


def definitions(lib):
    out = subprocess.run(["nm", "--defined-only", "-A", lib], check=True,
                         capture_output=True, text=True).stdout
    for line in out.splitlines():
        # "<lib>:<object>: <address> <type> <name>"
        parts = line.rsplit(" ", 2)
        if len(parts) == 3 and parts[1] in STRONG:
            yield parts[2], line.split(":", 2)[1]


def main(libs):
    where = collections.defaultdict(set)
    for lib in libs:
        for name, obj in definitions(lib):
            where[name].add(f"{lib.rsplit('/', 1)[-1]}({obj})")
    found = {n: w for n, w in where.items() if len(w) > 1}
    for name in sorted(found):
        demangled = subprocess.run(["c++filt", name], capture_output=True, text=True).stdout.strip()
        print(f"{demangled} defined in: {', '.join(sorted(found[name]))}")
    if found:
        print(f"{len(found)} names defined more than once")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
