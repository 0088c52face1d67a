#!/usr/bin/env python3
"""Checks that every field of a component is given its own name where it is declared, as the audit reports it by
that name: `Field<Label> amount_txt{"amount_txt"}`, and likewise `Fields`, `FieldGroup` and the lists of partners.
A list of fields is a `Fields`, so that its entries are named too.

Usage: check_fields.py [PROJECT_ROOT]
"""

import re
import sys
from pathlib import Path

HEAD = re.compile(r"\b(Field|Fields|FieldGroup|PerPartner)\s*<")
BARE_LIST = re.compile(r"std::array<\s*Field<[^;{}]*?>\s*(\w+)\s*[;{=]")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
# Where the platform defines the fields themselves.
SKIPPED = ("src/platform/scene/Ref.h",)


def closing(text, at, opening, close):
    """The index just past the bracket that closes the one at `at`."""
    depth = 0
    for index in range(at, len(text)):
        if text[index] == opening:
            depth += 1
        elif text[index] == close:
            depth -= 1
            if depth == 0:
                return index + 1
    return len(text)


def declarators(text, at):
    """(name, initialiser) for each member a declaration introduces after its type, which ends at `at`; none where
    the type names a parameter, a reference, a function or anything else."""
    found = []
    while True:
        match = re.compile(r"\s*([A-Za-z_]\w*)\s*").match(text, at)
        if not match:
            return found
        name, at = match.group(1), match.end()
        if at >= len(text) or text[at] in "(:":
            return []
        start = at
        if text[at] == "{":
            at = closing(text, at, "{", "}")
        elif text[at] == "=":
            while at < len(text) and text[at] not in ",;":
                at = closing(text, at, "{", "}") if text[at] == "{" else at + 1
        found.append((name, text[start:at]))
        rest = re.compile(r"\s*([,;])").match(text, at)
        if not rest:
            return []
        if rest.group(1) == ";":
            return found
        at = rest.end()


def uncommented(text):
    return COMMENT.sub(lambda comment: re.sub(r"[^\n]", " ", comment.group()), text)


def faults_in(place, text, unnamed):
    """What is misnamed in one file; a member declared with no name is added to `unnamed`, as a constructor may name
    it."""
    line = lambda at: f"{place}:{text.count(chr(10), 0, at) + 1}"
    faults = []
    for head in HEAD.finditer(text):
        before = text[: head.start()].rstrip()
        # Inside another's arguments, a parameter, or what a `using` names.
        if before.endswith(("<", ",", "(", "=", "const")):
            continue
        for name, initialiser in declarators(text, closing(text, head.end() - 1, "<", ">")):
            given = re.match(r'\{\s*"([^"]*)"', initialiser)
            if not initialiser:
                unnamed.append((line(head.start()), name))
            elif not given:
                faults.append(f"{line(head.start())}: {name} is given no name")
            elif given.group(1) != name:
                faults.append(f'{line(head.start())}: {name} is named "{given.group(1)}"')
    for bare in BARE_LIST.finditer(text):
        faults.append(f"{line(bare.start())}: {bare.group(1)} is a list of fields that is not a Fields")
    return faults


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    faults, unnamed, texts = [], [], {}
    for path in sorted((root / "src").rglob("*")):
        place = path.relative_to(root).as_posix()
        if path.suffix in (".h", ".cpp") and place not in SKIPPED:
            texts[place] = uncommented(path.read_text(encoding="utf-8"))
            faults += faults_in(place, texts[place], unnamed)
    for place, name in unnamed:
        # Named where a constructor initialises it: `: sharing{"sharing", branches}`.
        given = [match.group(1) for text in texts.values()
                 for match in re.finditer(rf'[:,]\s*{name}\s*[{{(]\s*"([^"]*)"', text)]
        if not given:
            faults.append(f"{place}: {name} is given no name")
        faults += [f'{place}: {name} is named "{other}"' for other in given if other != name]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
