"""Word lists for the content builder: the SCOWL dictionary, its commonness ranks and the word filters."""

import re
from collections import Counter
from pathlib import Path

SCOWL_DIR = Path("/usr/share/dict/scowl")
LISTS_DIR = Path(__file__).resolve().parent

# SCOWL sizes: each file holds only the words added at that size, so smaller means more common.
DICTIONARY_SIZES = (10, 20, 35, 40, 50)
COMMON_SIZES = (10, 20, 35)
SOURCES = ("english-words", "american-words")

WORD_RE = re.compile(r"^[a-z]{2,8}$")
# Two-letter "words" like "cs" or "ts" are letter plurals; only these real ones end in s.
TWO_LETTER_S = {"as", "is", "us"}


def read_list(name):
    """Reads one of our plain word lists: one lower-case word a line, '#' starts a comment."""
    words = set()
    for line in (LISTS_DIR / name).read_text(encoding="utf-8").splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            words.add(line)
    return words


class WordStore:
    """The dictionary words with the SCOWL size each first appears at."""

    def __init__(self):
        self.blocked = read_list("blocklist.txt")
        self.avoided = read_list("answer_avoid.txt")
        self.rank = {}
        for size in DICTIONARY_SIZES:
            for source in SOURCES:
                path = SCOWL_DIR / f"{source}.{size}"
                # SCOWL ships its lists in UTF-8; words with accents fail the a-z test below.
                for raw in path.read_text(encoding="utf-8").splitlines():
                    word = raw.strip()
                    if not self._acceptable(word):
                        continue
                    if word not in self.rank or self.rank[word] > size:
                        self.rank[word] = size
        self.dictionary = sorted(self.rank)
        self.dictionary_set = set(self.dictionary)

    def _acceptable(self, word):
        if not WORD_RE.match(word) or word in self.blocked:
            return False
        if len(word) == 2 and word.endswith("s") and word not in TWO_LETTER_S:
            return False
        return True

    def common(self, max_size):
        """Words fit to be answers: SCOWL size up to max_size and not on the avoid list."""
        return sorted(w for w, r in self.rank.items() if r <= max_size and w not in self.avoided)


def signature(word):
    """The word's letters sorted: two words are anagrams when their signatures match."""
    return "".join(sorted(word))


def spells(letters, word):
    """True when word can be spelled from letters, each letter used at most as often as offered."""
    have = Counter(letters)
    return all(have[c] >= n for c, n in Counter(word).items())
