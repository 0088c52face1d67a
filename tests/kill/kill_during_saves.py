#!/usr/bin/env python3
"""Kills the real game process at random moments while it saves, and checks that the company always loads.

    kill_during_saves.py PLAYTEST [ROUNDS] [SEED]

Each round starts playtest on one data folder, continues the company and saves it over and over (every `set` saves
the record) with coins that grow by one each time, until a SIGKILL lands at a random moment. A new process must then
continue the same company, with coins that one of the saves wrote.
"""
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

COMPANY = "Wattmoor Cycles"
SAVES_PER_ROUND = 3000


def run(playtest, folder, commands):
    """Runs commands to the end and returns their answers."""
    done = subprocess.run([playtest, "--data", folder], input="\n".join(commands) + "\n", capture_output=True,
                          text=True, timeout=120, check=False)
    answers = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
    failed = [answer for answer in answers if not answer.get("ok")]
    if done.returncode != 0 or failed or len(answers) != len(commands):
        raise SystemExit(f"playtest failed on {commands}: {failed or done.stderr.strip()}")
    return answers


def kill_while_saving(playtest, folder, first_coins, rng):
    """Starts a process that saves SAVES_PER_ROUND times and kills it after a random delay."""
    commands = ["continue"] + [f"set coinsCost {first_coins + n}" for n in range(SAVES_PER_ROUND)]
    process = subprocess.Popen([playtest, "--data", folder], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, text=True)
    process.stdin.write("\n".join(commands) + "\n")
    process.stdin.flush()
    time.sleep(rng.uniform(0.1, 2.0))
    process.send_signal(signal.SIGKILL)
    process.wait()
    process.stdin.close()


def main():
    playtest = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    folder = tempfile.mkdtemp(prefix="wattmoor-kill-")
    try:
        run(playtest, folder, ["stage factory", "set coinsCost 1000000"])
        coins = 1_000_000
        cut_short = 0
        for round_number in range(rounds):
            kill_while_saving(playtest, folder, coins + 1, rng)
            answers = run(playtest, folder, ["continue", "get savedCompanyName", "get coinsCost"])
            name, loaded = answers[1]["value"], float(answers[2]["value"])
            if name != COMPANY or not coins <= loaded <= coins + SAVES_PER_ROUND or loaded != int(loaded):
                raise SystemExit(f"round {round_number}: loaded {name!r} with {loaded} coins after {coins}")
            if coins < loaded < coins + SAVES_PER_ROUND:
                cut_short += 1
            coins = int(loaded)
        # Kills that land before the first save or after the last prove nothing; most must land in between.
        if cut_short * 2 < rounds:
            raise SystemExit(f"only {cut_short} of {rounds} kills landed among the saves")
        print(f"{rounds} kills, {cut_short} among the saves: the company loaded every time")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
