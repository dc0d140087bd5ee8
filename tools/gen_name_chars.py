#!/usr/bin/env python3
"""Writes data/KelFile/qiming.tsv: the characters offered for given names.

The hand-written part lives in tools/name_chars/*.tsv (read in name order), one character a row:

    hanzi<TAB>element<TAB>method<TAB>sex<TAB>meaning

- element: 金 木 水 火 土; may be left empty on a 笔画 row, the stroke rule then gives it.
- method: 字义 when the element follows the character's radical or its plain meaning, 笔画 when it follows the
  stroke rule (last digit of the Kangxi strokes: 1 2 木, 3 4 火, 5 6 土, 7 8 金, 9 0 水).
- sex: 男, 女 or 通.
- meaning: our own short meaning, 8 to 30 characters.

The script adds the two looked-up columns:

- pinyin: the first kMandarin reading of Unihan (Debian package unicode-data) with its tone as a digit
  ("hao3", ü written v); tools/name_char_exceptions.tsv may give another reading (kind "pinyin"), with a reason.
- strokes: the Kangxi count of data/KelFile/bihua.tsv.

It refuses to write the table, and says why, when a row breaks a rule: a field missing or invalid, a character
twice, a meaning of the wrong length or sharing a phrase (a part between commas) with another meaning, a reading
without a tone, a character outside GB 2312 levels 1 and 2 that the exceptions file does not allow (kind "gb2312"),
a 字义 element that disagrees with the radical rule below, a 笔画 row whose radical the radical rule covers, or a
笔画 element that disagrees with the stroke rule.

Run at development time; the output is committed:

    python3 tools/gen_name_chars.py            # writes the table and prints a summary
    python3 tools/gen_name_chars.py --check    # only checks
"""

import csv
import glob
import os
import re
import sys
import unicodedata

from unihan import read_fields

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
SOURCES = os.path.join(HERE, "name_chars")
EXCEPTIONS = os.path.join(HERE, "name_char_exceptions.tsv")
STROKES = os.path.join(ROOT, "data", "KelFile", "bihua.tsv")
OUTPUT = os.path.join(ROOT, "data", "KelFile", "qiming.tsv")

ELEMENTS = set("金木水火土")
METHODS = {"字义", "笔画"}
SEXES = {"男", "女", "通"}

# The radical rule: a character filed under one of these Kangxi radicals (Unihan kRSUnicode) takes its element.
RADICAL_ELEMENTS = {
    85: "水",  # 水 氵
    15: "水",  # 冫
    173: "水",  # 雨
    75: "木",  # 木
    140: "木",  # 艸 艹
    118: "木",  # 竹 ⺮
    115: "木",  # 禾
    86: "火",  # 火 灬
    72: "火",  # 日
    32: "土",  # 土
    46: "土",  # 山
    112: "土",  # 石
    102: "土",  # 田
    170: "土",  # 阜 (阝 on the left)
    167: "金",  # 金 钅
    96: "金",  # 玉 王 (as a radical)
}

# Characters outside those radicals whose element everyone reads from the meaning.
MEANING_ELEMENTS = {
    "云": "水",  # cloud
    "光": "火",  # light
    "辉": "火",  # radiance (the 光 in it)
    "耀": "火",  # radiance (the 光 in it)
    "丹": "火",  # cinnabar red
    "彤": "火",  # red
    "赤": "火",  # red
    "兰": "木",  # orchid
}


def stroke_element(strokes):
    return "木木火火土土金金水水"[(strokes - 1) % 10]


TONES = {"\u0304": "1", "\u0301": "2", "\u030c": "3", "\u0300": "4"}


def numbered(reading):
    """'hǎo' -> 'hao3', 'lǜ' -> 'lv4', 'de' -> 'de5'."""
    tone = "5"
    plain = ""
    for c in unicodedata.normalize("NFD", reading):
        if c in TONES:
            tone = TONES[c]
        elif c == "\u0308":
            plain = plain[:-1] + "v"
        elif unicodedata.combining(c):
            continue
        else:
            plain += c
    plain = plain.lower()
    if not plain.isascii() or not plain.isalpha():
        raise ValueError("unexpected reading " + repr(reading))
    return plain + tone


def read_unihan(wanted):
    unihan = read_fields(["Unihan_Readings", "Unihan_IRGSources", "Unihan_RadicalStrokeCounts"],
                         {"kMandarin", "kRSUnicode"})
    readings, radicals = {}, {}
    for ch in wanted:
        entry = unihan.get(ord(ch), {})
        if "kMandarin" in entry:
            readings[ch] = entry["kMandarin"].split(" ")[0]
        if "kRSUnicode" in entry:
            radicals[ch] = int(entry["kRSUnicode"].split(" ")[0].split(".")[0].rstrip("'"))
    return readings, radicals


def read_tsv(path, header):
    with open(path, encoding="utf-8", newline="") as f:
        rows = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    if not rows or rows[0] != header:
        raise SystemExit(path + ": the first line must be " + "\t".join(header))
    return rows[1:]


def gb2312_row(ch):
    try:
        b = ch.encode("gb2312")
    except UnicodeEncodeError:
        return None
    return b[0] - 0xA0 if len(b) == 2 else None


def main():
    check_only = "--check" in sys.argv[1:]
    strokes = {}
    for row in read_tsv(STROKES, ["hanzi", "num"]):
        strokes[row[0]] = int(row[1])

    pinyin_exceptions, gb_exceptions = {}, set()
    for row in read_tsv(EXCEPTIONS, ["hanzi", "kind", "value", "reason"]):
        if len(row) != 4 or not row[3].strip():
            raise SystemExit(EXCEPTIONS + ": every exception needs four fields and a reason: " + "\t".join(row))
        if row[1] == "pinyin":
            pinyin_exceptions[row[0]] = row[2]
        elif row[1] == "gb2312":
            gb_exceptions.add(row[0])
        else:
            raise SystemExit(EXCEPTIONS + ": unknown kind " + row[1])

    entries, problems = [], []
    for path in sorted(glob.glob(os.path.join(SOURCES, "*.tsv"))):
        name = os.path.relpath(path, ROOT)
        for i, row in enumerate(read_tsv(path, ["hanzi", "element", "method", "sex", "meaning"]), start=2):
            where = "%s:%d" % (name, i)
            if len(row) != 5:
                problems.append(where + ": %d fields" % len(row))
                continue
            entries.append((where, [field.strip() for field in row]))

    wanted = {row[0] for _, row in entries}
    readings, radicals = read_unihan(wanted)

    seen, meanings, phrases, out = {}, {}, {}, []
    for where, (hanzi, element, method, sex, meaning) in entries:
        if len(hanzi) != 1:
            problems.append(where + ": not one character: " + hanzi)
            continue
        if hanzi in seen:
            problems.append(where + ": " + hanzi + " already at " + seen[hanzi])
        seen[hanzi] = where
        if method not in METHODS:
            problems.append(where + ": method " + method)
        if sex not in SEXES:
            problems.append(where + ": sex " + sex)
        if not 8 <= len(meaning) <= 30:
            problems.append("%s: %s meaning has %d characters" % (where, hanzi, len(meaning)))
        if meaning in meanings:
            problems.append(where + ": meaning of " + hanzi + " repeats that of " + meanings[meaning])
        meanings[meaning] = hanzi
        for phrase in re.split("[，；、。]", meaning):
            if len(phrase) >= 4 and phrases.setdefault(phrase, hanzi) != hanzi:
                problems.append("%s: %s shares the phrase %s with %s" % (where, hanzi, phrase, phrases[phrase]))
        if hanzi not in gb_exceptions and not (gb2312_row(hanzi) or 0) >= 16:
            problems.append(where + ": " + hanzi + " is not in GB 2312 levels 1-2")
        if hanzi not in strokes:
            problems.append(where + ": " + hanzi + " has no stroke count")
            continue
        n = strokes[hanzi]
        rule = RADICAL_ELEMENTS.get(radicals.get(hanzi), MEANING_ELEMENTS.get(hanzi))
        if method == "笔画":
            if not element:
                element = stroke_element(n)
            if rule:
                problems.append("%s: %s 笔画 but the radical gives %s" % (where, hanzi, rule))
            if element != stroke_element(n):
                problems.append("%s: %s %d strokes give %s, not %s" % (where, hanzi, n, stroke_element(n), element))
        elif method == "字义" and element != rule:
            problems.append("%s: %s 字义 should be %s, not %s" % (where, hanzi, rule or "笔画", element))
        if element not in ELEMENTS:
            problems.append(where + ": element " + element)
        if hanzi in pinyin_exceptions:
            pinyin = pinyin_exceptions[hanzi]
            if hanzi in readings and numbered(readings[hanzi]) == pinyin:
                problems.append(where + ": the exception of " + hanzi + " repeats Unihan's reading")
        elif hanzi in readings:
            pinyin = numbered(readings[hanzi])
        else:
            problems.append(where + ": " + hanzi + " has no kMandarin reading")
            continue
        if pinyin[-1] not in "1234":
            problems.append(where + ": " + hanzi + " is read without a tone: " + pinyin)
        out.append((hanzi, pinyin, str(n), element, method, sex, meaning))

    for hanzi in sorted(set(pinyin_exceptions) | gb_exceptions):
        if hanzi not in seen:
            problems.append(EXCEPTIONS + ": " + hanzi + " is not in the list")
    if problems:
        print("\n".join(problems), file=sys.stderr)
        raise SystemExit("%d problems; %s not written" % (len(problems), os.path.relpath(OUTPUT, ROOT)))
    if not check_only:
        with open(OUTPUT, "w", encoding="utf-8", newline="") as f:
            f.write("hanzi\tpinyin\tstrokes\telement\tmethod\tsex\tmeaning\n")
            for row in out:
                f.write("\t".join(row) + "\n")
    by_method = {m: sum(1 for r in out if r[4] == m) for m in sorted(METHODS)}
    by_sex = {s: sum(1 for r in out if r[5] == s) for s in sorted(SEXES)}
    print("%d characters; %s; %s" % (len(out), by_method, by_sex))


if __name__ == "__main__":
    main()
