#!/usr/bin/env python3
"""Works out the expected county list of a real log for one entity, independently of the program.

It parses the ADIF fields properly (name, length, optional type, value of that many bytes), takes
the records that hold the entity tag as written "<DXCC:n>code" (compared without regard to case),
and keeps one line per county: confirmed when any contact of it is confirmed. Usage:
    expected_awards.py LOG.adi CODE > expected.txt
"""
import re
import sys

FIELD = re.compile(rb"<([A-Za-z0-9_]+):(\d+)(?::[A-Za-z])?>")


def records(data):
    eoh = re.search(rb"<eoh>", data, re.I)
    body = data[eoh.end():] if eoh else b""
    for chunk in re.split(rb"<eor>", body, flags=re.I)[:-1]:
        fields = {}
        pos = 0
        while True:
            m = FIELD.search(chunk, pos)
            if not m:
                break
            name = m.group(1).upper()
            value = chunk[m.end():m.end() + int(m.group(2))]
            fields.setdefault(name, value)
            pos = m.end()
        yield chunk, fields


def main():
    data = open(sys.argv[1], "rb").read().replace(b"\r\n", b"\n")
    code = sys.argv[2].encode()
    tag = b"<DXCC:%d>%s" % (len(code), code)
    best = {}  # folded value -> (spelling, confirmed)
    for chunk, fields in records(data):
        if tag not in chunk.upper():
            continue
        county = fields.get(b"APP_LOGGER32_CNTY", fields.get(b"CNTY", b""))
        county = county.replace(b"-", b"").replace(b" ", b"")
        if not county:
            continue
        confirmed = fields.get(b"QSL_RCVD", b"")[:1].upper() == b"Y"
        key = county.upper()
        if key not in best or (confirmed and not best[key][1]):
            best[key] = (county, confirmed)
    for key in sorted(best):
        spelling, confirmed = best[key]
        status = b"Confirm." if confirmed else b"Worked"
        sys.stdout.buffer.write(spelling + b"     - " + status + b"\r\n")


main()
