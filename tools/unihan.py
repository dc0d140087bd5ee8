"""What the table generators share: Unicode's Unihan data (Debian package unicode-data) and the grid of GBK
double-byte codes (lead bytes 0x81-0xFE, trail bytes 0x40-0xFE, 191 cells a row) that the program's generated
index tables follow."""

import bz2
import os
import unicodedata

UNICODE_DIR = "/usr/share/unicode"
LEADS = range(0x81, 0xFF)
TRAILS = range(0x40, 0xFF)


def read_fields(archives, fields):
    """{code point: {field: value}} of the given Unihan fields, read from the given archives (file names without
    ".txt.bz2"); an archive this version of the data lacks is passed over."""
    data = {}
    for name in archives:
        path = os.path.join(UNICODE_DIR, name + ".txt.bz2")
        if not os.path.exists(path):
            continue
        with bz2.open(path, "rt", encoding="utf-8") as f:
            for line in f:
                if not line.startswith("U+"):
                    continue
                code, field, value = line.rstrip("\n").split("\t", 2)
                if field in fields:
                    data.setdefault(int(code[2:], 16), {})[field] = value
    return data


def is_ideograph(ch):
    name = unicodedata.name(ch, "")
    return name.startswith("CJK") and "IDEOGRAPH" in name


def gbk_cells():
    """(lead, trail, character) of every GBK double-byte code that stands for one character, row by row."""
    for lead in LEADS:
        for trail in TRAILS:
            try:
                ch = bytes([lead, trail]).decode("gbk")
            except UnicodeDecodeError:
                continue
            if len(ch) == 1:
                yield lead, trail, ch


def index_rows(value_of):
    """The body lines of a C++ array over the whole GBK grid, one commented block a lead byte: `value_of(lead,
    trail)` gives each cell's number."""
    out = []
    for lead in LEADS:
        out.append("    // lead byte %02X" % lead)
        line = "   "
        for trail in TRAILS:
            cell = str(value_of(lead, trail)) + ","
            if len(line) + 1 + len(cell) > 118:
                out.append(line)
                line = "   "
            line += " " + cell
        out.append(line)
    return out
