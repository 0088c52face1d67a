#!/usr/bin/env python3
"""Checks the phrase files, and that the code names no phrase that they lack.

Usage: check_phrases.py [PROJECT_ROOT]
"""

import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

LANGUAGES = ("en", "uk", "ru", "es", "fr", "it", "pt", "de")
TOKEN = re.compile(r"\{([^{}]+)\}")
LITERAL_PHRASE = re.compile(r'\bPhrase\(\s*"([^"\\]+)"\s*\)')


@dataclass
class Entry:
    """One key's translations, and the file and line where it begins."""

    place: str
    texts: dict = field(default_factory=dict)


def numbered_lines(root, path):
    """Yields ("file:line", stripped text) for each line of a file."""
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        yield f"{path.relative_to(root)}:{number}", line.strip()


def read_entries(root, faults):
    """Returns every entry by key, adding to `faults` what is malformed or written twice."""
    entries = {}
    for path in sorted((root / "assets/phrases").rglob("*.txt")):
        entry = None
        for place, line in numbered_lines(root, path):
            if not line or line.startswith("#"):
                continue
            if line.startswith("[") and line.endswith("]"):
                key = line[1:-1]
                if key in entries:
                    faults.append(f"{place}: [{key}] is already at {entries[key].place}")
                entry = Entry(place)
                entries.setdefault(key, entry)
                continue
            language, colon, text = line.partition(":")
            if entry is None or not colon or language not in LANGUAGES:
                faults.append(f"{place}: neither a key nor a translation")
            elif language in entry.texts:
                faults.append(f"{place}: a second '{language}' line")
            else:
                entry.texts[language] = text.strip()
    return entries


def translation_faults(key, entry):
    """Yields the languages that an entry lacks, and those whose tokens differ from the English ones."""
    english_tokens = set(TOKEN.findall(entry.texts.get("en", "")))
    for language in LANGUAGES:
        text = entry.texts.get(language)
        if not text:
            yield f"{entry.place}: [{key}] has no '{language}' text"
        elif set(TOKEN.findall(text)) != english_tokens:
            yield f"{entry.place}: [{key}] has other tokens in '{language}' than in 'en'"


def unknown_key_faults(root, entries):
    """Yields each Phrase("...") in the sources whose key has no entry."""
    for path in sorted((root / "src").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        for place, line in numbered_lines(root, path):
            if line.startswith("//"):
                continue
            for key in LITERAL_PHRASE.findall(line):
                if key not in entries:
                    yield f"{place}: no phrase [{key}]"


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    faults = []
    entries = read_entries(root, faults)
    for key, entry in entries.items():
        faults.extend(translation_faults(key, entry))
    faults.extend(unknown_key_faults(root, entries))
    for fault in faults:
        print(fault)
    print(f"{len(entries)} phrases, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
