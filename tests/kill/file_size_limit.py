#!/usr/bin/env python3
"""Founds a company under a limit on the size of files that the save exceeds, as `ulimit -f` sets one.

    file_size_limit.py PLAYTEST

The system would end the game at the first write past the limit; instead the save must fail like any other, so the
player is told that nothing can be saved, and the game goes on.
"""
import os
import resource
import shutil
import subprocess
import sys
import tempfile

# The preferences fit; a company's save, with its long history of bikes, does not.
LIMIT = 32 * 1024

COMMANDS = ["press menu/new-game", "press founding/found", "wait-for unsaved/ok", "expect-shown founding",
            "press unsaved/ok", "wait 1", "expect-hidden unsaved"]


def limit_file_size():
    resource.setrlimit(resource.RLIMIT_FSIZE, (LIMIT, LIMIT))


def main():
    playtest = os.path.abspath(sys.argv[1])
    folder = tempfile.mkdtemp(prefix="wattmoor-limited-")
    try:
        done = subprocess.run([playtest, "--data", folder], input="\n".join(COMMANDS) + "\n", capture_output=True,
                              text=True, timeout=120, check=False, preexec_fn=limit_file_size)
        answers = done.stdout.splitlines()
        if done.returncode != 0 or len(answers) != len(COMMANDS) or not all('"ok":true' in a for a in answers):
            raise SystemExit(f"status {done.returncode}: {answers} {done.stderr.strip()}")
        if os.listdir(os.path.join(folder, "saves")):
            raise SystemExit("a save was left behind")
        print("a save past the limit failed, the player was told, and the game went on")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
