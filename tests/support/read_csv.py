#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a CSV file as a spreadsheet user's tools do (Python's csv module, RFC 4180 dialect) and prints
"bom" or "no-bom", then one line per row: each cell as the hex of its UTF-8 bytes ("-" when empty),
separated by spaces. Strict UTF-8: a file that is not valid UTF-8 fails with exit code 1."""
import csv
import io
import sys

with open(sys.argv[1], "rb") as f:
    raw = f.read()
bom = raw.startswith(b"\xef\xbb\xbf")
try:
    text = raw.decode("utf-8-sig")
except UnicodeDecodeError as error:
    print(f"not UTF-8: {error}", file=sys.stderr)
    sys.exit(1)
print("bom" if bom else "no-bom")
for row in csv.reader(io.StringIO(text, newline=""), strict=True):
    print(" ".join(cell.encode("utf-8").hex() or "-" for cell in row))
