#!/usr/bin/env python3
"""Builds the packaged puzzle content: data/WordLevel.db (tasks, challenges) and data/Dictionary.db."""

import argparse
import random
import re
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from content.career import CareerBuilder  # noqa: E402
from content.challenges import ChallengeBuilder, WordNet  # noqa: E402
from content.definitions import Definitions  # noqa: E402
from content.database import write_dictionary_db, write_level_db  # noqa: E402
from content.report import print_report  # noqa: E402
from content.words import WordStore  # noqa: E402

# Changing the seed reshuffles every task and challenge; keep it fixed so builds match.
SEED = 20261230
ROOT = Path(__file__).resolve().parent.parent
DATA_DIR = ROOT / "data"


def story_words_missing(store):
    """Words of the story lines the dictionary would refuse: the story spells as the game does."""
    source = (ROOT / "core" / "Constants.cpp").read_text(encoding="utf-8")
    lines = re.findall(r'^\s*"([^"]*)",?$', source, re.M)
    missing = set()
    for line in lines:
        for word in re.findall(r"[A-Za-z]+(?:'[a-z]+)?", line):
            low = word.lower().removesuffix("'s")
            # Capitalised words the dictionary lacks are names (Nell, Otto) or weekdays.
            # Only words the wheel could spell are judged.
            if not 2 <= len(low) <= 8 or word[0].isupper():
                continue
            if low not in store.dictionary_set:
                missing.add(low)
    return sorted(missing)


def lay_out(challenges, layout_tool):
    """Fills each challenge's arrangement with the game's own generator. The board's word order becomes
    the record's, and hints and answers follow their words; a word the generator cannot place is dropped
    from the record and reported."""
    lines = "".join(f"{c['id']}\t{c['word']}\n" for c in challenges)
    out = subprocess.run([layout_tool], input=lines, capture_output=True, text=True, check=True).stdout
    by_id = {c["id"]: c for c in challenges}
    dropped = []
    for line in out.splitlines():
        cid, arrangement, _ = line.split("\t")
        c = by_id[int(cid)]
        words = c["word"].split(",")
        hints = dict(zip(words, c["hint"].split(",")))
        answers = dict(zip(words, c["answer"].split(",")))
        placed = [entry.split(",")[0] for entry in arrangement.split(":")]
        dropped += [f"{cid}:{w}" for w in words if w not in placed]
        c["arrangement"] = arrangement
        c["word"] = ",".join(placed)
        c["hint"] = ",".join(hints[w] for w in placed)
        c["answer"] = ",".join(answers[w] for w in placed)
    if len(out.splitlines()) != len(challenges):
        sys.exit("the layout tool did not lay out every challenge")
    return dropped


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--layout", required=True, help="the crossword layout tool (wl_crossword_layout)")
    args = parser.parse_args()
    store = WordStore()
    career = CareerBuilder(store, random.Random(SEED))
    tasks = career.build()
    wordnet = WordNet(store.blocked | store.avoided)
    challenge_builder = ChallengeBuilder(store, wordnet, random.Random(SEED + 1))
    challenges = challenge_builder.build()
    dropped = lay_out(challenges, args.layout)

    # Every answer must also be a dictionary word, or spelling it again could never be judged.
    missing = sorted({w.lower() for _, _, words in tasks for w in words} - store.dictionary_set)
    if missing:
        sys.exit(f"answers missing from the dictionary: {missing}")

    DATA_DIR.mkdir(exist_ok=True)
    write_level_db(DATA_DIR / "WordLevel.db", tasks, challenges)
    definitions = Definitions().table(store.dictionary)
    write_dictionary_db(DATA_DIR / "Dictionary.db", store.dictionary, definitions)
    defined = len({row[0] for row in definitions})
    print(f"{len(tasks)} tasks, {len(challenges)} challenges, {len(store.dictionary)} words, {defined} with meanings")
    if dropped:
        print(f"challenge words the layout could not place, left out of their records: {dropped}")
    if career.short:
        print(f"tasks with fewer answers than their place on the curve asks: {career.short}")
    print_report(DATA_DIR, store, tasks, len(challenge_builder.hand_used), story_words_missing(store))


if __name__ == "__main__":
    main()
