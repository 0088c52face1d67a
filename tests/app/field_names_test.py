#!/usr/bin/env python3
"""Runs the writer of the fields' names on headers made up for it, and checks what it names and what it leaves out.

    field_names_test.py

A field it cannot name is only reported by its place, but a class it names wrongly breaks the build.
"""
import pathlib
import subprocess
import sys
import tempfile

WRITER = pathlib.Path(__file__).resolve().parents[2] / "tools" / "field_names.py"

HEADER = """
#pragma once
namespace wm {

template <class T>
class Gauge : public Component {
public:
    /// Inside a template: it has no name outside.
    struct Needle { Field<Node> tip; };
    Field<Label> value_txt;
};

inline void Decorate() {
    struct Ribbon { Field<Node> bow; };
}

class Kiosk : public Component {
public:
    Field<Node> awning{}, sign = {};
    std::array<Field<Button>, 2> doors{};
    Field<Label> price_txt;

private:
    struct Shelf { Field<Image> picture; };
    Shelf shelf_{};
};

}  // namespace wm
"""


def main():
    with tempfile.TemporaryDirectory() as folder:
        source = pathlib.Path(folder) / "src"
        (source / "area").mkdir(parents=True)
        (source / "area" / "Kiosk.h").write_text(HEADER)
        output = pathlib.Path(folder) / "FieldNames.cpp"
        subprocess.run([sys.executable, "-B", str(WRITER), str(source), str(output)], check=True)
        written = output.read_text()

    faults = []
    for named in ('object.awning, at + "awning"', 'object.sign, at + "sign"', 'object.doors, at + "doors"',
                  'object.price_txt, at + "price_txt"', 'object.shelf_, at + "shelf_"',
                  'object.picture, at + "picture"', "const wm::Kiosk::Shelf&"):
        if named not in written:
            faults.append(f"does not name {named}")
    for unnamed in ("Needle", "Ribbon", "Gauge"):
        if unnamed in written:
            faults.append(f"names {unnamed}, which cannot be reached from outside")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
