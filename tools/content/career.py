"""Career tasks: picks each task's wheel letters and answer words along the difficulty curve."""

from collections import defaultdict
from itertools import combinations

from content.words import signature

CHAPTERS = 113
TASKS_PER_CHAPTER = 3
# Tasks 0 and 6 are played one word at a time with only that word's letters on the wheel.
SINGLE_WORD_TASKS = (0, 6)

# (first chapter index, wheel letters, answer count, SCOWL size of the long word, of the answers)
CURVE = (
    (0, 3, 3, 10, 10),
    (3, 4, 3, 10, 10),
    (6, 4, 4, 10, 20),
    (10, 5, 4, 10, 20),
    (20, 5, 5, 10, 20),
    (30, 6, 5, 20, 20),
    (45, 6, 6, 20, 35),
    (60, 6, 7, 20, 35),
    (70, 7, 7, 20, 35),
    (90, 7, 8, 20, 35),
)


def curve_for(chapter):
    """The curve row that applies to a chapter (0-based)."""
    row = CURVE[0]
    for entry in CURVE:
        if chapter >= entry[0]:
            row = entry
    return row


def sub_signatures(letters, min_len):
    """Signatures of every sub-multiset of letters with at least min_len letters."""
    ordered = sorted(letters)
    found = set()
    for size in range(min_len, len(ordered) + 1):
        for combo in combinations(ordered, size):
            found.add("".join(combo))
    return found


class CareerBuilder:
    """Builds the rows of levelwords in task order from a seeded generator."""

    def __init__(self, store, rng):
        self.store = store
        self.rng = rng
        self.index = {}
        for size in (10, 20, 35):
            by_sig = defaultdict(list)
            for word in store.common(size):
                by_sig[signature(word)].append(word)
            self.index[size] = by_sig
        self.used_signatures = set()
        self.base_order = {}

    def build(self):
        tasks = []
        for chapter in range(CHAPTERS):
            used_in_chapter = set()
            for step in range(TASKS_PER_CHAPTER):
                task = chapter * TASKS_PER_CHAPTER + step
                if task in SINGLE_WORD_TASKS:
                    base, words = self._single_word_task(used_in_chapter)
                else:
                    base, words = self._task(chapter, used_in_chapter)
                used_in_chapter.update(words)
                self.used_signatures.add(signature(base))
                tasks.append((task, self._wheel(base), self._ordered(words)))
        return tasks

    def _single_word_task(self, used_in_chapter):
        # Three-letter anagram families of the most common words: every answer stands alone.
        groups = []
        for sig, words in sorted(self.index[10].items()):
            if len(sig) != 3 or sig in self.used_signatures:
                continue
            fresh = sorted(w for w in words if w not in used_in_chapter)
            if 2 <= len(fresh) <= 3:
                groups.append(fresh)
        # Families of three teach more swipes; take one of them when there is any.
        threes = [g for g in groups if len(g) == 3]
        words = self.rng.choice(threes or groups)
        return words[0], words

    def _task(self, chapter, used_in_chapter):
        _, letters, count, base_size, answer_size = curve_for(chapter)
        min_len = 2 if letters == 3 else 3
        minimum = 2 if letters == 3 else count
        for base in self._bases(letters, base_size):
            if signature(base) in self.used_signatures:
                continue
            candidates = self._spellable(base, min_len, answer_size, used_in_chapter)
            if base not in candidates or len(candidates) < minimum:
                continue
            return base, self._pick(base, candidates, count)
        raise RuntimeError(f"no task fits chapter {chapter}")

    def _bases(self, letters, size):
        # One shuffled order per (length, size), walked from the front: later tasks take the
        # first unused fit, so the run is deterministic and never repeats a letter set.
        key = (letters, size)
        if key not in self.base_order:
            pool = sorted(w for w in self.store.common(size)
                          if len(w) == letters and not w.endswith("s"))
            self.rng.shuffle(pool)
            self.base_order[key] = pool
        return self.base_order[key]

    def _spellable(self, base, min_len, size, used_in_chapter):
        found = []
        for sig in sorted(sub_signatures(base, min_len)):
            found.extend(w for w in self.index[size].get(sig, []) if w not in used_in_chapter)
        return sorted(set(found))

    def _pick(self, base, candidates, count):
        # The long word always; then a spread of lengths, longest first, taking the two most
        # common SCOWL sizes before any rarer word.
        chosen = [base]
        for tier in (20, 35):
            by_len = defaultdict(list)
            for word in candidates:
                if word not in chosen and self.store.rank[word] <= tier:
                    by_len[len(word)].append(word)
            for words in by_len.values():
                self.rng.shuffle(words)
                words.sort(key=lambda w: self.store.rank[w])
            lengths = sorted(by_len, reverse=True)
            while len(chosen) < count and any(by_len[n] for n in lengths):
                for length in lengths:
                    if by_len[length] and len(chosen) < count:
                        chosen.append(by_len[length].pop(0))
        return chosen

    def _wheel(self, base):
        # Shuffle until the wheel reads as no dictionary word, so it never gives the answer away.
        letters = list(base)
        for _ in range(200):
            self.rng.shuffle(letters)
            text = "".join(letters)
            if text not in self.store.dictionary_set:
                return text.upper()
        raise RuntimeError(f"cannot shuffle {base}")

    @staticmethod
    def _ordered(words):
        return [w.upper() for w in sorted(words, key=lambda w: (len(w), w))]
