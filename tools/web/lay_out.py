#!/usr/bin/env python3
"""Lays the page around the game's bundle out in the bundle's folder: the page, its words, its manifest and icons,
the game's pictures and fonts that it shows, and the worker that keeps the bundle, stamped with a version made of
everything it keeps.

Usage: lay_out.py BUNDLE_FOLDER WEB_ICONS_PROGRAM ASSETS_FOLDER
       lay_out.py --fonts

ASSETS_FOLDER is the build's gathered assets, with the art drawn and the fonts copied. With --fonts it prints the
names of the page's own fonts, one a line, and lays nothing out.
"""

import hashlib
import json
import re
import shutil
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
WORKER = "service-worker.js"
# The page's own words are written in these, at these weights: it fetches them once and hands them to the game, so
# the bundle's data leaves them out (cmake/WebBundle.cmake asks for them with --fonts). They are written into the
# page and into the list of what the worker keeps as the page is laid out.
FONTS = (("Inter-ExtraBold", "800"), ("Inter-Black", "900"))
PICTURES = ("core/logo", "core/warning")


def write_in(file, unwritten, written):
    """Writes what the build knows into a file of the page, in place of the line that stands for it."""
    text = file.read_text(encoding="utf-8")
    if unwritten not in text:
        sys.exit(f"{file} has no `{unwritten}` to write in")
    file.write_text(text.replace(unwritten, written), encoding="utf-8")


def main():
    if sys.argv[1:] == ["--fonts"]:
        print("\n".join(name for name, _ in FONTS))
        return
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    out, icons, assets = Path(sys.argv[1]), sys.argv[2], Path(sys.argv[3])
    out.mkdir(parents=True, exist_ok=True)
    for file in (ROOT / "web").iterdir():
        shutil.copyfile(file, out / file.name)
    # The page's loading screen is the game's own, and says what the game's says.
    menu = (ROOT / "assets/phrases/core/menu.txt").read_text(encoding="utf-8")
    loading = re.search(r"^\[Menu_Loading\]\n(?:\w\w: .*\n)+", menu, re.MULTILINE)
    if not loading:
        sys.exit("assets/phrases/core/menu.txt has no Menu_Loading")
    (out / "page.txt").write_text((ROOT / "assets/phrases/core/page.txt").read_text(encoding="utf-8") + "\n" +
                                  loading.group(0), encoding="utf-8")
    write_in(out / "page.js", "const pageFonts = [];", f"const pageFonts = {json.dumps(FONTS)};")
    for font, _ in FONTS:
        shutil.copyfile(assets / "fonts" / f"{font}.font", out / f"{font}.font")
    for picture in PICTURES:
        shutil.copyfile(assets / "art" / f"{picture}.svg", out / f"{Path(picture).name}.svg")
    subprocess.run([icons, str(out)], check=True)
    # The icons are written as the game writes its own files, for its user alone; a web server that reads the page,
    # maybe as another user, must read them too.
    for icon in out.glob("icon-*.png"):
        icon.chmod((out / "index.html").stat().st_mode & 0o777)

    # A new bundle is a new version: the worker fetches it anew and drops the one it kept.
    digest = hashlib.sha256()
    for file in sorted(out.iterdir()):
        if file.is_file() and file.name != WORKER and file.suffix in {".html", ".js", ".wasm", ".data", ".txt",
                                                                       ".png", ".svg", ".font", ".webmanifest"}:
            digest.update(file.name.encode() + b"\0" + file.read_bytes())
    write_in(out / WORKER, "const version = 'wattmoor-dev';", f"const version = 'wattmoor-{digest.hexdigest()[:16]}';")
    write_in(out / WORKER, "const fonts = [];", f"const fonts = {json.dumps([f'{font}.font' for font, _ in FONTS])};")


if __name__ == "__main__":
    main()
