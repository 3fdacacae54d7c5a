#!/usr/bin/env bash
# Fails, naming file and line, when a C++ identifier in the program's folders is one of the window
# designer's control names (Edit6, ComboBox14, SEX, PIC, TForm1, ...) or a handler built on one
# (Button4Click). Those names live on only as objectNames, inside string literals, where tests and
# outside tools find widgets by them; code names a control for what it is. String literals and
# comments are left out of the search.
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 - <<'PYTHON'
import pathlib
import re
import sys

FOLDERS = ["calc", "app", "graph", "dialogs", "report", "batch", "dates", "fallible", "cases"]
SUFFIXES = {".cpp", ".h", ".cc", ".hpp"}
DESIGN_NAME = re.compile(
    r"(Edit\d+|ComboBox\d+|Label\d+|Button\d+|RadioGroup\d|CheckBox\d|GroupBox\d|Memo\d|TForm\d"
    r"|ListBox\d+|CCalendar|TESTAX3|SEX|YEARS|PIC|RSK|LST)")
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z_0-9]*")
# A raw string literal, a string or character literal, a comment; each replaced by blanks so that
# line numbers stay.
LITERAL_OR_COMMENT = re.compile(
    r'R"(?P<delim>[^()\\ ]{0,16})\((?:.|\n)*?\)(?P=delim)"'
    r'|"(?:\\.|[^"\\\n])*"'
    r"|'(?:\\.|[^'\\\n])*'"
    r"|//[^\n]*"
    r"|/\*(?:.|\n)*?\*/")


def blank(match):
    return re.sub(r"[^\n]", " ", match.group(0))


def is_design_name(identifier):
    # A design name standing as a word of the identifier: at its start or after an underscore, a
    # lower-case letter (onEdit6) or the class prefix T (TCCalendar), and followed by nothing, an
    # underscore, an upper-case letter or a digit (Edit6Change, SEXClick, CCalendar1). An
    # upper-case word that merely begins with the same letters (PICTURE) is no design name.
    for match in DESIGN_NAME.finditer(identifier):
        start, end = match.span()
        before = identifier[start - 1] if start else ""
        rest = identifier[end:]
        before_ok = before in ("", "_") or before.islower() or (
            before == "T" and start == 1 and match.group(0) == "CCalendar")
        after_ok = rest == "" or rest[0] == "_" or rest[0].isupper() or rest[0].isdigit()
        if match.group(0) in ("SEX", "PIC", "RSK", "LST", "YEARS") and rest.isupper():
            after_ok = rest == ""
        if before_ok and after_ok:
            return True
    return False


def main():
    root = pathlib.Path.cwd()
    found = 0
    for folder in FOLDERS:
        base = root / folder
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix not in SUFFIXES:
                continue
            code = LITERAL_OR_COMMENT.sub(blank, path.read_text(encoding="utf-8"))
            for number, line in enumerate(code.splitlines(), start=1):
                for identifier in IDENTIFIER.findall(line):
                    if is_design_name(identifier):
                        print(f"{path.relative_to(root)}:{number}: design name as identifier: "
                              f"{identifier}", file=sys.stderr)
                        found += 1
    if found:
        print(f"{found} design control names used as C++ identifiers; name them for what they "
              "are (the design name stays as the objectName string)", file=sys.stderr)
        return 1
    print("No design control name is used as a C++ identifier.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
PYTHON
