"""Reads a DXF file with ezdxf, runs its audit and compares entity counts.

Usage: check_dxf.py FILE LINES TEXTS SOLIDS POLYLINES VERTICES
Prints the problems found and exits 1 when there are any.
"""
import sys

import ezdxf


def main():
    path = sys.argv[1]
    expected = dict(zip(["LINE", "TEXT", "SOLID", "POLYLINE", "VERTEX"], map(int, sys.argv[2:7])))
    # The header names no code page; the file is Shift-JIS.
    doc = ezdxf.readfile(path, encoding="cp932")
    auditor = doc.audit()
    problems = [f"audit error: {e.message}" for e in auditor.errors]
    msp = doc.modelspace()
    found = {kind: len(msp.query(kind)) for kind in ["LINE", "TEXT", "SOLID", "POLYLINE"]}
    found["VERTEX"] = sum(len(p.vertices) for p in msp.query("POLYLINE"))
    others = {e.dxftype() for e in msp} - set(found)
    if others:
        problems.append(f"unexpected entities: {sorted(others)}")
    for kind, count in expected.items():
        if found[kind] != count:
            problems.append(f"{kind}: ezdxf reads {found[kind]}, the composition wrote {count}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
