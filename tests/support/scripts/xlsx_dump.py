#!/usr/bin/python3
"""Prints a workbook for the tests: one line per sheet ("SHEET <name>"), then one line per
non-empty cell: "<address>\t<type>\t<value>[\tbold][\tbg=RRGGBB][\tfg=RRGGBB]", where type is
n (number) or s (text). The active sheet is printed last as "ACTIVE <name>"."""
import sys
import openpyxl

wb = openpyxl.load_workbook(sys.argv[1])
for ws in wb.worksheets:
    print("SHEET " + ws.title)
    for row in ws.iter_rows():
        for c in row:
            if c.value is None:
                continue
            kind = "n" if c.data_type == "n" else "s"
            value = c.value
            if kind == "n" and float(value) == int(value):
                value = int(value)
            line = "%s\t%s\t%s" % (c.coordinate, kind, value)
            if c.font is not None and c.font.b:
                line += "\tbold"
            fill = c.fill
            if fill is not None and fill.fill_type == "solid" and fill.fgColor is not None and fill.fgColor.rgb:
                line += "\tbg=" + str(fill.fgColor.rgb)[-6:]
            if c.font is not None and c.font.color is not None and isinstance(c.font.color.rgb, str):
                line += "\tfg=" + c.font.color.rgb[-6:]
            print(line)
    for rng in ws.merged_cells.ranges:
        print("MERGED " + str(rng))
print("ACTIVE " + wb.active.title)
