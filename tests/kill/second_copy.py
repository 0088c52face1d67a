#!/usr/bin/env python3
"""Starts a second copy of the game on a data folder that a first one holds, and checks that it refuses.

    second_copy.py PLAYTEST [STEPS STAGE...]

The second copy must fail with the player's message and leave every file and folder as it was; a copy on another
folder runs beside the first; and once the first is killed, the folder is free again, with its company. Given STEPS
and stages, the first copy also plays each stage with that many monkey steps, kills and restarts among them, and
must end clean while a second copy started meanwhile refuses.
"""
import os
import shutil
import subprocess
import sys
import tempfile

PHRASES = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "phrases", "core", "menu.txt")


def refusals():
    """The refusal in each of the eight languages: a copy speaks the language that the player chose last."""
    block = open(PHRASES, encoding="utf-8").read().split("[Menu_InUse]\n")[1].split("\n\n")[0]
    return [line.split(": ", 1)[1] for line in block.splitlines()]


def everything(folder):
    """Each file and folder below `folder`, with its bytes and the time it was last written."""
    found = {}
    for root, folders, files in os.walk(folder):
        for name in folders + files:
            path = os.path.join(root, name)
            with_bytes = open(path, "rb").read() if os.path.isfile(path) else b""
            found[path] = (with_bytes, os.stat(path).st_mtime_ns)
    return found


def run(playtest, folder, commands):
    done = subprocess.run([playtest, "--data", folder], input="\n".join(commands) + "\n", capture_output=True,
                          text=True, timeout=120, check=False)
    return done.returncode, done.stdout, done.stderr


def expect(condition, what):
    if not condition:
        raise SystemExit(what)


def refuses(playtest, folder):
    status, output, errors = run(playtest, folder, ["set coinsCost 1", "wait 1"])
    said = [words for words in refusals() if words in errors]
    if not (status == 1 and said and output == ""):
        print(f"status {status}: {output.strip()} {errors.strip()[-2000:]}")
    return status == 1 and said and output == ""


def monkey_beside_a_second_copy(playtest, steps, stage):
    folder = tempfile.mkdtemp(prefix="wattmoor-monkey-")
    try:
        first = subprocess.Popen([playtest, "--data", folder], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                 stderr=subprocess.PIPE, text=True)
        first.stdin.write(f"stage {stage}\n")
        first.stdin.flush()
        staged = first.stdout.readline()
        first.stdin.write(f"monkey {steps}\n")
        first.stdin.flush()
        refused = refuses(playtest, folder)
        played, errors = first.communicate(timeout=3600)
        expect('"ok":true' in staged and played.strip() == '{"ok":true}' and first.returncode == 0,
               f"{stage}: the monkey failed: {staged} {played} {errors[-3000:]}")
        expect(refused, f"{stage}: a second copy did not refuse beside the monkey")
        print(f"{stage}: {steps} monkey steps clean, and a second copy refused")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    playtest = os.path.abspath(sys.argv[1])
    if len(sys.argv) > 3:
        for stage in sys.argv[3:]:
            monkey_beside_a_second_copy(playtest, int(sys.argv[2]), stage)
        return
    folder = tempfile.mkdtemp(prefix="wattmoor-held-")
    other = tempfile.mkdtemp(prefix="wattmoor-beside-")
    first = subprocess.Popen([playtest, "--data", folder], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, text=True)
    try:
        first.stdin.write("stage factory\nset coinsCost 4321\n")
        first.stdin.flush()
        for _ in range(2):
            answer = first.stdout.readline()
            expect('"ok":true' in answer, f"the first copy failed: {answer}")
        before = everything(folder)

        expect(refuses(playtest, folder), "a second copy did not refuse")
        expect(everything(folder) == before, "a second copy touched the data folder")

        status, output, _ = run(playtest, other, ["stage fresh", "get coinsCost"])
        expect(status == 0 and '"value":1500000' in output, f"a copy on another folder failed: {output}")

        first.kill()
        first.wait()
        status, output, errors = run(playtest, folder, ["continue", "get coinsCost"])
        expect(status == 0 and '"value":4321' in output, f"the folder stayed taken after a kill: {output} {errors}")
        print("the second copy refused and touched nothing; the folder was free once the first was killed")
    finally:
        first.kill()
        first.wait()
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(other, ignore_errors=True)


if __name__ == "__main__":
    main()
