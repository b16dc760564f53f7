#!/usr/bin/env python3
"""Builds resources/languages.ini from one file per language.

usage: assemble-languages.py [--keys KEYS.tsv | --english INI] [--out FILE] [SECTIONS_DIR]

SECTIONS_DIR holds NN.ini files (01.ini, 02.ini, ...), each a "[Name]" line and
then one "key = value" line per key, UTF-8 with LF line ends. File NN holds the
NN-th language after English in the table's order. The [English] section, and
with it the keys and their order, comes from KEYS.tsv (columns: number, key,
English value, context) or, without --keys, from the [English] section of INI
(by default the project's resources/languages.ini).

The output is UTF-8 with a BOM and CR LF line ends, starts with ";Language file"
and has one empty line between sections. Any bad section file stops the script
with exit status 1 and leaves the output file as it was.
"""

import argparse
import os
import re
import sys
import tempfile

LANGUAGES = [
    "English", "Arabic", "Bulgarian", "Catalan", "Chinese (Traditional)", "Croatian",
    "Czech", "Danish", "Dutch", "Finnish", "French", "German", "Greek", "Hungarian",
    "Italian", "Japanese", "Norwegian", "Polish", "Portuguese", "Romanian", "Russian",
    "Slovak", "Spanish", "Swedish", "Thai", "Turkish", "Serbian (Cyrillic)",
    "Chinese (Simplified)", "Afrikaans", "Korean", "Slovenian",
]
KEY_COUNT = 42
FORMAT_KEY = 41  # the hotkey message: "%s" exactly once, no other "%"
BOM = "\ufeff"
HEADER = ";Language file"


class Refused(Exception):
    pass


def read_lines(path):
    try:
        with open(path, encoding="utf-8", newline="") as f:
            text = f.read()
    except (OSError, UnicodeDecodeError) as e:
        raise Refused(f"{path}: cannot read: {e}")
    if text.startswith(BOM):
        text = text[1:]
    return text.replace("\r\n", "\n").split("\n")


def check_value(where, number, value):
    if value == "":
        raise Refused(f"{where}: key {number} has an empty value")
    if value != value.strip():
        raise Refused(f"{where}: key {number} has leading or trailing blanks")
    if "\r" in value:
        raise Refused(f"{where}: key {number} holds a line break")
    if number == FORMAT_KEY:
        if value.count("%s") != 1:
            raise Refused(f'{where}: key {number} must hold "%s" exactly once')
        if value.count("%") != 1:
            raise Refused(f'{where}: key {number} holds a "%" other than the one of "%s"')


def parse_section(path, keys):
    """Returns (name, values) of one section file, checked against `keys`."""
    lines = read_lines(path)
    while lines and lines[-1] == "":
        lines.pop()
    if not lines:
        raise Refused(f"{path}: empty file")
    m = re.fullmatch(r"\[(.+)\]", lines[0])
    if not m:
        raise Refused(f'{path}: line 1 must be "[Language name]"')
    name = m.group(1)
    entries = lines[1:]
    if len(entries) != len(keys):
        raise Refused(f"{path}: {len(entries)} entries, expected {len(keys)}")
    values = []
    for i, (line, key) in enumerate(zip(entries, keys), start=1):
        prefix = key + " = "
        if line.rstrip() == key + " =":
            raise Refused(f"{path}: line {i + 1}: key {i} has an empty value")
        if not line.startswith(prefix):
            got = line.split(" = ", 1)[0]
            raise Refused(f'{path}: line {i + 1}: key {i} must be "{key}", found "{got}"')
        value = line[len(prefix):]
        check_value(f"{path}: line {i + 1}", i, value)
        values.append(value)
    return name, values


def english_from_tsv(path):
    keys, values = [], []
    for number, line in enumerate(read_lines(path), start=1):
        if line == "":
            continue
        cols = line.split("\t")
        if len(cols) < 3 or cols[0] != str(len(keys) + 1):
            raise Refused(f"{path}: line {number}: expected number, key and English value")
        keys.append(cols[1])
        values.append(cols[2])
    return keys, values


def english_from_ini(path):
    lines = read_lines(path)
    try:
        start = lines.index("[English]")
    except ValueError:
        raise Refused(f"{path}: no [English] section; give --keys")
    keys, values = [], []
    for line in lines[start + 1:]:
        if line == "" or line.startswith("["):
            break
        key, sep, value = line.partition(" = ")
        if not sep:
            raise Refused(f'{path}: bad English entry "{line}"')
        keys.append(key)
        values.append(value)
    return keys, values


def assemble(sections_dir, keys, english):
    if len(keys) != KEY_COUNT:
        raise Refused(f"the English section has {len(keys)} keys, expected {KEY_COUNT}")
    if len(set(k.lower() for k in keys)) != len(keys):
        raise Refused("the English keys are not unique")
    for i, value in enumerate(english, start=1):
        check_value("English", i, value)
    sections = [("English", english)]
    files = []
    if sections_dir is not None:
        files = sorted(f for f in os.listdir(sections_dir) if f.endswith(".ini"))
    for position, filename in enumerate(files, start=1):
        path = os.path.join(sections_dir, filename)
        if filename != f"{position:02d}.ini":
            raise Refused(f"{path}: expected {position:02d}.ini here (files must be numbered 01, 02, ...)")
        if position >= len(LANGUAGES):
            raise Refused(f"{path}: more sections than the {len(LANGUAGES)} languages")
        name, values = parse_section(path, keys)
        if name != LANGUAGES[position]:
            raise Refused(f'{path}: section "{name}", expected "{LANGUAGES[position]}" at number {position:02d}')
        sections.append((name, values))
    out = [HEADER]
    for index, (name, values) in enumerate(sections):
        if index > 0:
            out.append("")
        out.append(f"[{name}]")
        out.extend(f"{k} = {v}" for k, v in zip(keys, values))
    return BOM + "".join(line + "\r\n" for line in out), len(sections)


def write_atomically(path, text):
    folder = os.path.dirname(os.path.abspath(path))
    fd, tmp = tempfile.mkstemp(dir=folder, prefix=".languages-", suffix=".tmp")
    try:
        with os.fdopen(fd, "w", encoding="utf-8", newline="") as f:
            f.write(text)
        os.chmod(tmp, 0o644)
        os.replace(tmp, path)
    except BaseException:
        os.unlink(tmp)
        raise


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("sections_dir", nargs="?", help="folder of NN.ini section files")
    parser.add_argument("--keys", help="keys.tsv: number, key, English value, context")
    default_ini = os.path.join(root, "resources", "languages.ini")
    parser.add_argument("--english", default=default_ini, help="a languages.ini to take [English] from")
    parser.add_argument("--out", default=default_ini)
    args = parser.parse_args()
    try:
        keys, english = english_from_tsv(args.keys) if args.keys else english_from_ini(args.english)
        text, count = assemble(args.sections_dir, keys, english)
    except Refused as e:
        print(f"assemble-languages: {e}", file=sys.stderr)
        return 1
    write_atomically(args.out, text)
    missing = len(LANGUAGES) - count
    note = f" ({missing} of the {len(LANGUAGES)} languages still missing)" if missing else ""
    print(f"wrote {args.out}: {count} sections, {len(text.encode('utf-8'))} bytes{note}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
