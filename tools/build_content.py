#!/usr/bin/env python3
"""Builds the packaged puzzle content: data/WordLevel.db (tasks, challenges) and data/Dictionary.db."""

import random
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from content.career import CareerBuilder  # noqa: E402
from content.challenges import ChallengeBuilder, WordNet  # noqa: E402
from content.database import write_dictionary_db, write_level_db  # noqa: E402
from content.words import WordStore  # noqa: E402

# Changing the seed reshuffles every task and challenge; keep it fixed so builds match.
SEED = 20261230
DATA_DIR = Path(__file__).resolve().parent.parent / "data"


def main():
    store = WordStore()
    tasks = CareerBuilder(store, random.Random(SEED)).build()
    wordnet = WordNet(store.blocked | store.avoided)
    challenges = ChallengeBuilder(store, wordnet, random.Random(SEED + 1)).build()

    # Every answer must also be a dictionary word, or spelling it again could never be judged.
    missing = sorted({w.lower() for _, _, words in tasks for w in words} - store.dictionary_set)
    if missing:
        sys.exit(f"answers missing from the dictionary: {missing}")

    DATA_DIR.mkdir(exist_ok=True)
    write_level_db(DATA_DIR / "WordLevel.db", tasks, challenges)
    write_dictionary_db(DATA_DIR / "Dictionary.db", store.dictionary)
    print(f"{len(tasks)} tasks, {len(challenges)} challenges, {len(store.dictionary)} words")


if __name__ == "__main__":
    main()
