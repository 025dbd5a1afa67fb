"""Reads a DXF file with ezdxf, runs its audit and compares entity counts.

The file is read as any CAD reader reads it, without being told the encoding:
the code page the header declares must make the Japanese texts decode.

Usage: check_dxf.py FILE LINES TEXTS SOLIDS POLYLINES VERTICES
Prints the problems found and exits 1 when there are any.
"""
import sys

import ezdxf


def texts_of(doc):
    texts = [e.dxf.text for e in doc.modelspace().query("TEXT")]
    return texts + [layer.dxf.name for layer in doc.layers]


def main():
    path = sys.argv[1]
    expected = dict(zip(["LINE", "TEXT", "SOLID", "POLYLINE", "VERTEX"], map(int, sys.argv[2:7])))
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    problems = [f"audit error: {e.message}" for e in auditor.errors]
    if doc.encoding != "cp932":
        problems.append(f"the header declares the encoding {doc.encoding}, not Shift-JIS")
    if doc.linetypes.get("CONTINUOUS").dxf.description != "実線":
        problems.append("the line-type descriptions do not decode as Japanese")
    # The file is Shift-JIS; read so, it must give the same texts.
    sjis = ezdxf.readfile(path, encoding="cp932")
    if texts_of(doc) != texts_of(sjis):
        problems.append("texts and layer names differ from their Shift-JIS reading")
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
