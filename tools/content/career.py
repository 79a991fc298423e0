"""Career tasks: picks each task's wheel letters and answer words along the difficulty curve."""

from collections import Counter, defaultdict
from itertools import combinations
from pathlib import Path

from content.words import inflection_of, is_pair, signature

CHAPTERS = 113
TASKS_PER_CHAPTER = 3
OPENING = Path(__file__).resolve().parent / "opening.txt"
# No answer comes back sooner than this many tasks after it was last asked for.
REPEAT_GAP = 10
# How often a word may be an answer in the whole career, by length: short words come up
# in every wheel, so they are rationed hardest.
USE_CAP = {2: 4, 3: 4, 4: 4}
USE_CAP_LONG = 3
MAX_ANSWERS = 8

# (first chapter, wheel letters, answers of the chapter's middle task)
CURVE = (
    (3, 4, 3), (5, 4, 4),
    (6, 5, 4), (12, 5, 5),
    (20, 6, 5), (27, 6, 6), (36, 6, 7),
    (45, 7, 7), (65, 7, 8),
)


def curve_for(chapter):
    row = CURVE[0]
    for entry in CURVE:
        if chapter >= entry[0]:
            row = entry
    return row[1], row[2]


def task_shape(chapter, step):
    """(wheel letters, answers, SCOWL size of the answers, length weight) of one task.

    Each chapter goes easier, medium, harder; every fifth chapter opens with a breather that
    has one letter fewer. Late chapters ask for longer words."""
    letters, count = curve_for(chapter)
    count += step - 1
    if chapter % 5 == 4 and step == 0 and letters > 4:
        letters -= 1
    size = (20, 35 if chapter >= 75 else 20, 35)[step] if chapter >= 10 else 20
    weight = chapter / (CHAPTERS - 1) + 0.25 * step
    return letters, max(3, min(count, MAX_ANSWERS)), size, weight


def sub_signatures(letters, min_len):
    ordered = sorted(letters)
    found = set()
    for size in range(min_len, len(ordered) + 1):
        for combo in combinations(ordered, size):
            found.add("".join(combo))
    return found


def read_opening():
    tasks = []
    for line in OPENING.read_text(encoding="utf-8").splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            letters, words = line.split(" ")
            tasks.append((letters, words.split(";")))
    return tasks


class CareerBuilder:
    """Builds the rows of levelwords in task order from a seeded generator."""

    def __init__(self, store, rng):
        self.store = store
        self.rng = rng
        self.index = {}
        for size in (20, 35):
            by_sig = defaultdict(list)
            for word in store.common(size):
                by_sig[signature(word)].append(word)
            self.index[size] = by_sig
        self.used_signatures = set()
        self.base_order = {}
        self.last_task = {}
        self.uses = Counter()
        self.short = []  # tasks built with fewer answers than their shape asked for

    def build(self):
        tasks = []
        opening = read_opening()
        for task, (letters, words) in enumerate(opening):
            self._remember(task, signature(letters.lower()), [w.lower() for w in words])
            tasks.append((task, letters, words))
        for task in range(len(opening), CHAPTERS * TASKS_PER_CHAPTER):
            chapter, step = divmod(task, TASKS_PER_CHAPTER)
            base, words = self._task(task, *task_shape(chapter, step))
            self._remember(task, signature(base), words)
            tasks.append((task, self._wheel(base), self._ordered(words)))
        return tasks

    def _remember(self, task, sig, words):
        self.used_signatures.add(sig)
        for word in words:
            self.last_task[word] = task
            self.uses[word] += 1

    def _free(self, word, task):
        cap = USE_CAP.get(len(word), USE_CAP_LONG)
        last = self.last_task.get(word)
        return self.uses[word] < cap and (last is None or task - last > REPEAT_GAP)

    def _task(self, task, letters, count, size, weight):
        best = None
        # Late, hard tasks leave the three-letter words out when the wheel has enough longer ones.
        tries = [(count, 4), (count, 3)] if weight >= 0.6 and letters >= 6 else [(count, 3)]
        tries += [(n, 3) for n in range(count - 1, 2, -1)]
        for wanted, min_len in tries:
            for base in self._bases(letters):
                if signature(base) in self.used_signatures or not self._free(base, task):
                    continue
                candidates = self._spellable(base, min_len, size, task)
                words = self._pick(base, candidates, wanted, weight)
                if len(words) == wanted:
                    best = (base, words)
                    break
            if best:
                break
        if not best:
            raise RuntimeError(f"no task fits task {task}")
        if len(best[1]) < count:
            self.short.append(task)
        return best

    def _bases(self, letters):
        # One shuffled order per length, walked from the front: later tasks take the first
        # unused fit, so the run is deterministic and never repeats a letter set. The word
        # using every letter is a word of its own, not a plural or a past form.
        if letters not in self.base_order:
            pool = sorted(w for w in self.store.common(20)
                          if len(w) == letters and not inflection_of(w, self.store.dictionary_set))
            self.rng.shuffle(pool)
            self.base_order[letters] = pool
        return self.base_order[letters]

    def _spellable(self, base, min_len, size, task):
        found = []
        for sig in sorted(sub_signatures(base, min_len)):
            found.extend(w for w in self.index[size].get(sig, []) if w != base and self._free(w, task))
        return sorted(set(found))

    def _pick(self, base, candidates, count, weight):
        # The long word always; then a spread of lengths, longest first, the least used and
        # most common words before others, and at most one word with its own inflection.
        by_len = defaultdict(list)
        for word in candidates:
            by_len[len(word)].append(word)
        for words in by_len.values():
            self.rng.shuffle(words)
            words.sort(key=lambda w: (self.uses[w], self.store.rank[w]))
        # Later tasks ask for more of the long words: start the spread at the top more often.
        lengths = sorted(by_len, reverse=True)
        if weight < 0.5 and len(lengths) > 2:
            lengths = lengths[1:] + lengths[:1]
        chosen = [base]
        pairs = 0
        known = self.store.dictionary_set
        while len(chosen) < count and any(by_len[n] for n in lengths):
            for length in lengths:
                # Near the end a round takes two of each long length.
                quota = 2 if weight >= 0.9 and length >= 5 else 1
                while by_len[length] and len(chosen) < count and quota:
                    word = by_len[length].pop(0)
                    new_pairs = sum(1 for c in chosen if is_pair(word, c, known))
                    if pairs + new_pairs <= 1:
                        pairs += new_pairs
                        chosen.append(word)
                        quota -= 1
        return chosen

    def _wheel(self, base):
        # Shuffle until the wheel reads as no word or name, so it never gives the answer away.
        letters = list(base)
        for _ in range(200):
            self.rng.shuffle(letters)
            text = "".join(letters)
            if text not in self.store.dictionary_set and text not in self.store.proper_names:
                return text.upper()
        raise RuntimeError(f"cannot shuffle {base}")

    @staticmethod
    def _ordered(words):
        return [w.upper() for w in sorted(words, key=lambda w: (len(w), w))]
