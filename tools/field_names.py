"""Writes the names of the components' fields, so that a report can say which field a screen left unwired.

    field_names.py SOURCE_DIR OUTPUT

Reads every header under SOURCE_DIR and writes a C++ file with one function, `NameGameFields`, which finds the
classes a component is made of and names each `Field` they declare: directly, in arrays, and inside members of
structs that themselves hold fields. The file is compiled without access checks, since most fields are private.
"""

import pathlib
import re
import sys

FIELD_TYPE = re.compile(r"\bField<|\bPerPartner<")
CLASS_HEAD = re.compile(r"\b(class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)(?:\s+final)?\s*(?::[^{;]*)?$")
ACCESS = re.compile(r"^(public|protected|private)\s*:")


def strip(text):
    """The text without comments, strings and preprocessor lines, keeping its length of lines."""
    text = re.sub(r"/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group()), text, flags=re.S)
    text = re.sub(r"//[^\n]*", "", text)
    text = re.sub(r'"(\\.|[^"\\])*"', '""', text)
    text = re.sub(r"'(\\.|[^'\\])*'", "''", text)
    return re.sub(r"^\s*#[^\n]*", "", text, flags=re.M)


def top_level_split(text, separator):
    parts, depth, start = [], 0, 0
    for index, char in enumerate(text):
        if char in "<({[":
            depth += 1
        elif char in ">)}]":
            depth -= 1
        elif char == separator and depth == 0:
            parts.append(text[start:index])
            start = index + 1
    parts.append(text[start:])
    return parts


def declarators(statement):
    """The member names a declaration of a field-holding type introduces, if it is one."""
    statement = ACCESS.sub("", statement.strip()).strip()
    if statement.startswith(("static", "using", "typedef", "friend", "template", "return")) or "(" in statement:
        return []
    depth, type_end = 0, None
    for index, char in enumerate(statement):
        if char == "<":
            depth += 1
        elif char == ">":
            depth -= 1
            if depth == 0:
                type_end = index + 1
                break
    if type_end is None:
        plain = re.match(r"[\w:]+\s+", statement)
        if not plain:
            return []
        type_end = plain.end()
    names = []
    for part in top_level_split(statement[type_end:], ","):
        match = re.match(r"\s*([A-Za-z_]\w*)\s*(?:\{.*\}|=.*)?\s*$", part, flags=re.S)
        if match:
            names.append(match.group(1))
    return names


OPAQUE = ("opaque", None, None)


def is_initialised_member(statement, holders):
    """Whether a brace that follows `statement` starts the initialiser of a field-holding member."""
    head = ACCESS.sub("", statement.strip()).strip()
    if "(" in head or re.search(r"\b(class|struct|union|enum|namespace)\b", head):
        return False
    return bool(FIELD_TYPE.search(head) or holders.search(head))


def closing_brace(text, start):
    """The index just past the brace that closes the one at `start`."""
    depth = 0
    for index in range(start, len(text)):
        if text[index] == "{":
            depth += 1
        elif text[index] == "}":
            depth -= 1
            if depth == 0:
                return index + 1
    return len(text)


def classes_in(text, holders):
    """(qualified name, [member]) for each class or struct that can be named from outside, so not a template nor one
    inside a template or a function: the members whose type holds a field, or names one of `holders`, the structs
    already found to hold fields."""
    found, scopes, statement = [], [], ""
    index = 0
    while index < len(text):
        char = text[index]
        owner = scopes[-1] if scopes else None
        if char == "{" and owner and owner[0] == "class" and is_initialised_member(statement, holders):
            # `Field<Node> panel{};`: the braces belong to the statement.
            end = closing_brace(text, index)
            statement += text[index:end]
            index = end
            continue
        if char == "{":
            head = statement.strip()
            kind = OPAQUE
            match = CLASS_HEAD.search(head)
            namespace = re.search(r"\bnamespace\s+([\w:]*)\s*$", head)
            # A class inside a template or a function cannot be named from outside; its fields show numbered.
            nameable = all(scope[0] != "opaque" for scope in scopes)
            if match and not re.search(r"\benum\s+(class|struct)\s+\w+", head) and "template" not in head:
                if nameable:
                    kind = ("class", match.group(2), [])
                    found.append(kind)
            elif namespace:
                kind = ("namespace", namespace.group(1), None)
            scopes.append(kind)
            if kind[0] == "class":
                qualified = [scope[1] for scope in scopes if scope[1]]
                kind[2].append("::".join(qualified))
            statement = ""
        elif char == "}":
            if scopes:
                scopes.pop()
            statement = ""
        elif char == ";":
            if owner and owner[0] == "class" and (FIELD_TYPE.search(statement) or holders.search(statement)):
                owner[2].extend(declarators(statement))
            statement = ""
        else:
            statement += char
            if ACCESS.match(statement.strip()):
                statement = ""
        index += 1
    return [(members[0], members[1:]) for _, _, members in found]


def main():
    source, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    headers = sorted(path for path in source.rglob("*.h") if "/platform/" not in path.as_posix())
    texts = {path: strip(path.read_text()) for path in headers}

    # Again until nothing new is found: members whose type is a struct that holds fields count too.
    known, holders = None, re.compile(r"(?!)")
    while True:
        classes = [entry for path in headers for entry in classes_in(texts[path], holders)]
        found = sorted({name.split("::")[-1] for name, members in classes if members})
        if found == known:
            break
        known = found
        holders = re.compile(r"\b(" + "|".join(map(re.escape, found)) + r")\b")
    holders = [(name, members) for name, members in classes if members]

    lines = [
        "// Written by tools/field_names.py from the headers; not to be edited.",
        "#include <array>",
        "#include <functional>",
        "#include <string>",
        "",
    ]
    lines += [f'#include "{path.relative_to(source).as_posix()}"' for path in headers]
    lines += [
        "",
        "namespace wm {",
        "namespace {",
        "",
        "using Namer = std::function<void(const RefBase&, std::string)>;",
        "",
        "/// Anything else that a member's type happened to name.",
        "template <class T>",
        "void Name(const Namer&, const T&, const std::string&) {}",
        "template <class T>",
        "void Name(const Namer& namer, const Field<T>& field, const std::string& name) { namer(field, name); }",
        "template <class T, std::size_t N>",
        "void Name(const Namer& namer, const std::array<T, N>& items, const std::string& name);",
    ]
    for name, _ in holders:
        lines.append(f"void Name(const Namer& namer, const {name}& object, const std::string& prefix);")
    lines += [
        "",
        "template <class T, std::size_t N>",
        "void Name(const Namer& namer, const std::array<T, N>& items, const std::string& name) {",
        '    for (std::size_t i = 0; i < N; ++i) Name(namer, items[i], name + "[" + std::to_string(i) + "]");',
        "}",
    ]
    for name, members in holders:
        lines.append(f"void Name(const Namer& namer, const {name}& object, const std::string& prefix) {{")
        lines.append('    const std::string at = prefix.empty() ? prefix : prefix + ".";')
        for member in members:
            lines.append(f'    Name(namer, object.{member}, at + "{member}");')
        lines.append("}")
    lines += ["", "}  // namespace", "", "void NameGameFields(const Component& component, const Namer& namer) {"]
    for name, _ in holders:
        lines.append(f'    if (const auto* part = dynamic_cast<const {name}*>(&component)) Name(namer, *part, "");')
    lines += ["}", "", "}  // namespace wm", ""]

    text = "\n".join(lines)
    if not output.exists() or output.read_text() != text:
        output.parent.mkdir(parents=True, exist_ok=True)
        output.write_text(text)


if __name__ == "__main__":
    main()
