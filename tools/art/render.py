"""Writes the pictures of the generators as SVG files: render.py OUTPUT_FOLDER [GENERATOR.py ...]

A generator is a module in a folder beside this file with a function `pictures()`. With none named, all are run.
"""
import importlib
import sys
from pathlib import Path

from draw import to_svg

ROOT = Path(__file__).resolve().parent


def render(generator, output):
    module = importlib.import_module('.'.join(generator.resolve().relative_to(ROOT).with_suffix('').parts))
    for picture in getattr(module, 'pictures', tuple)():
        file = output / f'{picture.name}.svg'
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(to_svg(picture))


if __name__ == '__main__':
    for source in [Path(name) for name in sys.argv[2:]] or sorted(ROOT.glob('*/**/*.py')):
        render(source, Path(sys.argv[1]))
