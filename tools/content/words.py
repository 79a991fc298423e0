"""Word lists for the content builder: the SCOWL dictionary, its commonness ranks and the word filters."""

import re
from collections import Counter
from pathlib import Path

from content.hunspell import Hunspell

SCOWL_DIR = Path("/usr/share/dict/scowl")
WORDNET_DIR = Path("/usr/share/wordnet")
LISTS_DIR = Path(__file__).resolve().parent

# SCOWL sizes: each file holds only the words added at that size, so smaller means more common.
DICTIONARY_SIZES = (10, 20, 35, 40, 50)
# The spellings every English reader shares, then the regional ones a player may type.
SHARED_SOURCES = ("english-words", "american-words")
REGIONAL_SOURCES = ("british-words", "british_z-words", "canadian-words", "australian-words")
PROPER_NAME_SOURCES = ("english-proper-names", "american-proper-names", "british-proper-names",
                       "canadian-proper-names", "australian-proper-names")

WORD_RE = re.compile(r"^[a-z]{2,8}$")


def read_list(name):
    """Reads one of our plain word lists: one lower-case word a line, '#' starts a comment."""
    words = set()
    for line in (LISTS_DIR / name).read_text(encoding="utf-8").splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            words.add(line)
    return words


def inflections(word):
    """The regular -s, -ed, -ing, -er forms a word can take, spelled every usual way."""
    forms = {word + "s", word + "es", word + "ed", word + "d", word + "ing", word + "er",
             word + "ers", word + "est", word + "y"}
    if word.endswith("e"):
        forms |= {word[:-1] + "ing", word[:-1] + "y"}
    if word.endswith("y"):
        forms |= {word[:-1] + "ies", word[:-1] + "ied", word[:-1] + "ier", word[:-1] + "iest"}
    if len(word) >= 3 and word[-1] not in "aeiouwxy":
        doubled = word + word[-1]
        forms |= {doubled + "ed", doubled + "ing", doubled + "er", doubled + "ers", doubled + "est",
                  doubled + "y"}
    forms.discard(word)
    return forms


# -s, -ed, -ing endings with the ways to get the stem back; -er/-est are checked against adjectives.
_ENDINGS = (
    ("ies", ("y",), "s"), ("s", ("",), "s"), ("es", ("",), "s"),
    ("ied", ("y",), "ed"), ("ed", ("", "e", "DOUBLE"), "ed"), ("d", ("",), "ed"),
    ("ing", ("", "e", "DOUBLE"), "ing"),
    ("iest", ("y",), "est"), ("est", ("", "e", "DOUBLE"), "est"),
    ("ier", ("y",), "er"), ("er", ("", "e", "DOUBLE"), "er"),
)
_SHORT_END = re.compile(r"[^aeiou][aeiou][^aeiouwxy]$")


def inflection_of(word, known):
    """(stem, ending) when word is a regular inflection of a known word, else None."""
    for ending, repairs, kind in _ENDINGS:
        if not word.endswith(ending) or (ending == "s" and word.endswith("ss")):
            continue
        cut = word[:-len(ending)]
        if len(cut) < 2:
            continue  # bed and red are no forms of be and re
        if "e" in repairs and _SHORT_END.search(cut):
            # "wining" and "hoped": a short stem would have doubled its last letter.
            repairs = ("e",) + tuple(r for r in repairs if r != "e")
        for repair in repairs:
            if repair == "DOUBLE":
                if len(cut) < 3 or cut[-1] != cut[-2]:
                    continue
                stem = cut[:-1]
            else:
                stem = cut + repair
            if kind == "ed" and ending == "d" and (len(stem) < 3 or not stem.endswith("e")):
                continue
            if len(stem) >= 2 and stem != word and stem in known:
                return stem, kind
    return None


def is_pair(a, b, known):
    """True when one word is a regular inflection of the other or both of one stem."""
    if a == b:
        return False
    if b in inflections(a) or a in inflections(b):
        return True
    fa, fb = inflection_of(a, known), inflection_of(b, known)
    return (fa[0] if fa else a) == (fb[0] if fb else b)


class WordNetCounts:
    """How often each lemma was seen in WordNet's tagged texts, per part of speech."""

    KINDS = {"1": "noun", "2": "verb", "3": "adj", "4": "adv", "5": "adj"}

    def __init__(self):
        self.counts = Counter()
        self.lemmas = set()
        for line in (WORDNET_DIR / "cntlist.rev").read_text(encoding="utf-8").splitlines():
            key, _, count = line.split(" ")
            lemma, _, rest = key.partition("%")
            self.counts[(lemma, self.KINDS[rest[:1]])] += int(count)
        for pos in ("noun", "verb", "adj", "adv"):
            for line in (WORDNET_DIR / f"index.{pos}").read_text(encoding="utf-8").splitlines():
                if not line.startswith(" "):
                    self.lemmas.add(line.split(" ", 1)[0])

    def seen(self, lemma, *kinds):
        return sum(self.counts[(lemma, k)] for k in kinds or ("noun", "verb", "adj", "adv"))


class WordStore:
    """The dictionary words with the SCOWL size each first appears at, and the answer filters."""

    # An inflected answer needs a base seen this often in tagged text in the matching use.
    INFLECTION_ALLOWANCE = {"s": (("noun", "verb"), 12), "ed": (("verb",), 25), "ing": (("verb",), 25),
                            "er": (("adj",), 40), "est": (("adj",), 40)}

    def __init__(self):
        self.avoided = read_list("answer_avoid.txt") | read_list("archaic.txt") | read_list("insults.txt")
        self.two_letter = read_list("two_letter.txt")
        self.everyday = read_list("everyday.txt")
        self.rank = {}
        self.source = {}
        for size in DICTIONARY_SIZES:
            for sources, label in ((SHARED_SOURCES, "SCOWL"), (REGIONAL_SOURCES, "SCOWL regional")):
                for source in sources:
                    # SCOWL ships its lists in UTF-8; words with accents fail the a-z test below.
                    for raw in (SCOWL_DIR / f"{source}.{size}").read_text(encoding="utf-8").splitlines():
                        word = raw.strip()
                        if not WORD_RE.match(word):
                            continue
                        if word not in self.rank or self.rank[word] > size:
                            self.rank[word] = size
                        self.source.setdefault(word, label)
        for word in sorted(self.everyday):
            self.rank.setdefault(word, 35)
            self.source.setdefault(word, "everyday list")
        self.us = Hunspell("en_US")
        self.gb = Hunspell("en_GB")
        self.wordnet = WordNetCounts()
        self.blocked = self._blocked(read_list("blocklist.txt") | self.us.vulgar | self.gb.vulgar)
        for word in list(self.rank):
            if word in self.blocked or (len(word) == 2 and word not in self.two_letter | self.everyday):
                del self.rank[word]
                del self.source[word]
        self.dictionary = sorted(self.rank)
        self.dictionary_set = set(self.dictionary)
        self.proper_names = set()
        for size in DICTIONARY_SIZES:
            for source in PROPER_NAME_SOURCES:
                path = SCOWL_DIR / f"{source}.{size}"
                if path.exists():
                    self.proper_names |= {w.strip().lower() for w in path.read_text(encoding="utf-8").split()}

    def _blocked(self, roots):
        """Every blocked word with each of its inflections and the forms hunspell builds on it."""
        blocked = set(roots)
        for root in roots:
            blocked |= inflections(root)
        for forms in (self.us.forms, self.gb.forms):
            for form, stems in forms.items():
                if stems & roots:
                    blocked.add(form)
        return blocked

    def spelled_everywhere(self, word):
        """Both the American and the British spelling dictionaries accept the word."""
        return word in self.us.forms and word in self.gb.forms

    def inflection(self, word):
        """(stem, ending) when the word is a plain inflection rather than a word of its own."""
        found = inflection_of(word, self.dictionary_set)
        if not found:
            return None
        stem, kind = found
        if kind in ("er", "est") and not self.wordnet.seen(stem, "adj"):
            return None  # a baker or a forest, not a comparative
        if word in self.wordnet.lemmas and self.wordnet.seen(word) >= 5:
            return None  # "boring", "seed" and "news" are words of their own
        return found

    def answer_fit(self, word):
        """Whether a dictionary word may be a puzzle answer, not only a bonus word."""
        if word not in self.dictionary_set or word in self.avoided or word in self.everyday:
            return False
        if len(word) == 2:
            return word in self.two_letter
        if not self.spelled_everywhere(word):
            return False
        found = self.inflection(word)
        if found:
            stem, kind = found
            kinds, least = self.INFLECTION_ALLOWANCE[kind]
            # SCOWL files an unusual form (abler, eras) at a larger size than its stem.
            if stem in self.avoided or self.wordnet.seen(stem, *kinds) < least or self.rank[word] > 20:
                return False
        elif self.rank[word] > 20 and self.wordnet.seen(word) < 3:
            return False  # a rarer word needs to be seen in running text now and then
        return True

    def common(self, max_size):
        """Words fit to be answers: SCOWL size up to max_size and passing answer_fit."""
        return sorted(w for w, r in self.rank.items() if r <= max_size and self.answer_fit(w))


def signature(word):
    """The word's letters sorted: two words are anagrams when their signatures match."""
    return "".join(sorted(word))


def spells(letters, word):
    """True when word can be spelled from letters, each letter used at most as often as offered."""
    have = Counter(letters)
    return all(have[c] >= n for c, n in Counter(word).items())
