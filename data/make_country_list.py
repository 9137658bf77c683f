#!/usr/bin/env python3
"""Writes the country list adifDXCC.txt from a TSV of the ADIF DXCC entities.

The TSV has a header line and the columns code, name and deleted (1 for a deleted entity).
Every entity becomes one line in code order: the code right-aligned in five columns, a space and
the name, with " (deleted)" after the names of deleted entities; lines end with CR LF.

Usage: make_country_list.py ENTITIES.tsv [adifDXCC.txt]
"""
import csv
import sys


def main():
    source = sys.argv[1]
    target = sys.argv[2] if len(sys.argv) > 2 else "adifDXCC.txt"
    with open(source, newline="", encoding="ascii") as f:
        rows = list(csv.DictReader(f, delimiter="\t"))
    entities = sorted(((int(r["code"]), r["name"].strip(), r["deleted"].strip() == "1") for r in rows))
    with open(target, "wb") as out:
        for code, name, deleted in entities:
            line = "%5d %s%s" % (code, name, " (deleted)" if deleted else "")
            out.write(line.encode("ascii") + b"\r\n")


main()
