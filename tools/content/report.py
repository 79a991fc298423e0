"""The short content report `make content` prints, and the figures it is judged by.

Run on its own it reports on the databases in data/ (or those of another folder given as the
argument), so a build can be compared with an older one."""

import sqlite3
import sys
from collections import Counter
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from content.challenges import LOOSE_END, USAGE_NOTE, gives_away, shows_word
from content.words import DICTIONARY_SIZES, REGIONAL_SOURCES, SCOWL_DIR, WORD_RE, inflection_of, is_pair, spells

BLOCK = 30


def read_tasks(path):
    con = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    try:
        return [(n, letters, words.split(";")) for n, letters, words in
                con.execute("SELECT levelno, letters, words FROM levelwords ORDER BY levelno")]
    finally:
        con.close()


def read_challenges(path):
    con = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    try:
        return [(i, word.split(","), hint.split(",")) for i, word, hint in
                con.execute("SELECT id, word, hint FROM dailychallengeword ORDER BY id")]
    finally:
        con.close()


def read_dictionary(path):
    con = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    try:
        return {w for (w,) in con.execute("SELECT word FROM allwords")}
    finally:
        con.close()


def regional_words():
    words = set()
    for size in DICTIONARY_SIZES:
        for source in REGIONAL_SOURCES:
            for raw in (SCOWL_DIR / f"{source}.{size}").read_text(encoding="utf-8").splitlines():
                if WORD_RE.match(raw.strip()):
                    words.add(raw.strip())
    return words


def repeats_within(tasks, gap):
    last, count = {}, 0
    for n, _, words in tasks:
        for w in words:
            if w in last and n - last[w] <= gap:
                count += 1
            last[w] = n
    return count


def pair_count(words, known):
    lower = [w.lower() for w in words]
    return sum(1 for i, a in enumerate(lower) for b in lower[i + 1:] if is_pair(a, b, known))


def hint_faults(word, hint, others):
    """What is wrong with one challenge hint, as short reasons (empty when it reads well)."""
    faults = []
    if USAGE_NOTE.search(hint):
        faults.append("usage note")
    if LOOSE_END.search(hint.strip()):
        faults.append("cut inside a phrase")
    if gives_away(word, hint):
        faults.append("shows the word or its stem")
    faults += [f"contains the answer {other}" for other in others if shows_word(hint, other)]
    return faults


def figures(data_dir, store):
    """The before/after figures of one pair of databases."""
    tasks = read_tasks(data_dir / "WordLevel.db")
    challenges = read_challenges(data_dir / "WordLevel.db")
    dictionary = read_dictionary(data_dir / "Dictionary.db")
    answers = Counter(w for _, _, words in tasks for w in words)
    regional = regional_words() - dictionary - store.blocked
    refused = sum(1 for _, letters, _ in tasks if any(len(w) >= 3 and spells(letters.lower(), w)
                                                      for w in regional))
    known = dictionary | store.dictionary_set
    pairs = [pair_count(words, known) for _, _, words in tasks]
    longest_inflected = sum(1 for _, letters, words in tasks
                            if any(len(w) == len(letters) and w.endswith(("ED", "ING"))
                                   and inflection_of(w.lower(), known) for w in words))
    hint_problems = []
    for cid, words, hints in challenges:
        for i, word in enumerate(words):
            faults = hint_faults(word, hints[i] if i < len(hints) else "", [w for w in words if w != word])
            if faults:
                hint_problems.append((cid, word, hints[i] if i < len(hints) else "", faults))
    return {
        "tasks": len(tasks),
        "answer slots": sum(answers.values()),
        "distinct answers": len(answers),
        "most repeated": answers.most_common(5),
        "answers returning within 5 tasks": repeats_within(tasks, 5),
        "answers returning within 10 tasks": repeats_within(tasks, 10),
        "tasks with a word-and-inflection pair": sum(1 for p in pairs if p),
        "tasks with two or more pairs": sum(1 for p in pairs if p > 1),
        "all-letters word an -ed/-ing form": longest_inflected,
        "tasks refusing a British spelling": refused,
        "blocked words accepted": len(dictionary & store.blocked),
        "answers not in both spelling dictionaries": len([w for w in answers
                                                          if not store.spelled_everywhere(w.lower())]),
        "answers on the avoid lists": len([w for w in answers if w.lower() in store.avoided]),
        "2-letter words outside the everyday list": len([w for w in dictionary if len(w) == 2
                                                         and w not in store.two_letter | store.everyday]),
        "hints flagged": len(hint_problems),
        "dictionary words": len(dictionary),
        "_hint_problems": hint_problems,
    }


def print_report(data_dir, store, tasks, hand_hints, story_missing):
    """The report of a build: the curve in blocks of 30 tasks, repeats, sources, hints."""
    print("tasks   letters  answers  avg length")
    for start in range(0, len(tasks), BLOCK):
        block = tasks[start:start + BLOCK]
        letters = [len(t[1]) for t in block]
        counts = [len(t[2]) for t in block]
        lengths = [len(w) for t in block for w in t[2]]
        print(f"{start:3}-{start + len(block) - 1:<3} {min(letters)}-{max(letters)} "
              f"({sum(letters) / len(block):.1f})  {min(counts)}-{max(counts)} "
              f"({sum(counts) / len(block):.1f})  {sum(lengths) / len(lengths):.2f}")
    found = figures(data_dir, store)
    print(f"{found['distinct answers']} distinct answers in {found['answer slots']} answer slots; most "
          "repeated: " + ", ".join(f"{w} {n}" for w, n in found["most repeated"]))
    for key in ("answers returning within 10 tasks", "tasks with two or more pairs",
                "tasks refusing a British spelling", "blocked words accepted", "hints flagged"):
        print(f"{key}: {found[key]}")
    by_source = Counter(store.source[w] for w in store.dictionary)
    print("dictionary: " + ", ".join(f"{n} {s}" for s, n in sorted(by_source.items())) +
          f" ({len(store.dictionary)} words)")
    print(f"challenge hints written by hand: {hand_hints}")
    if story_missing:
        print("story words missing from the dictionary: " + ", ".join(story_missing))


if __name__ == "__main__":
    from content.words import WordStore
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "data"
    result = figures(folder, WordStore())
    for key, value in result.items():
        if not key.startswith("_"):
            print(f"{key}: {value}")
    for cid, word, hint, faults in result["_hint_problems"]:
        print(f"  challenge {cid} {word}: '{hint}' -- {'; '.join(faults)}")
