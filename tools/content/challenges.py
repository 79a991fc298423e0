"""Challenge puzzles: small sets of crossing words, their wheel letters and WordNet hints."""

import hashlib
import re
from collections import Counter
from pathlib import Path

from content.words import inflection_of, spells

WORDNET_DIR = Path("/usr/share/wordnet")
# Nouns and adjectives make the clues; a word with neither is no challenge word.
POS_ORDER = ("noun", "adj")
HINT_MAX = 58
CHALLENGES = 54
# (first id, number of words) along the challenge ids.
WORD_COUNTS = ((1, 3), (11, 4), (31, 5), (46, 6))
TRAILING = {"a", "an", "and", "as", "at", "by", "for", "from", "in", "into", "of", "on", "or",
            "that", "the", "to", "which", "with", "who", "usually", "especially", "often"}


# Glosses that tell how a word is used rather than what it means make no clue.
USAGE_NOTE = re.compile(r"^(used |primarily |an? (informal|colloquial|slang|archaic|formal) term|"
                        r"informal |slang |(a )?quantifier\b)", re.I)
# A clue that stops on one of these was cut inside a phrase or a number.
LOOSE_END = re.compile(r"(\d|\b(a|an|and|as|at|by|for|from|in|into|of|on|or|the|to|with|"
                       r"equal|than|who|which|that|is|are|was|has|toward|towards|about|like))$", re.I)
STEM_PREFIXES = ("un", "re", "dis", "mis", "over", "under", "out", "up", "sub")
STEM_SUFFIXES = ("ing", "ed", "en", "er", "est", "es", "s", "ly", "ness", "ful", "less", "y", "ish")
HAND_HINTS = Path(__file__).resolve().parent / "hints.txt"


def stems_of(word):
    """The word and the shorter words it is built on, as a player reads them (unread: read)."""
    word = word.lower()
    stems = {word}
    for prefix in STEM_PREFIXES:
        if word.startswith(prefix) and len(word) - len(prefix) >= 3:
            stems.add(word[len(prefix):])
    if word.endswith("e") and len(word) >= 5:
        stems.add(word[:-1])  # immune: immunity
    for stem in list(stems):
        for suffix in STEM_SUFFIXES:
            if stem.endswith(suffix) and len(stem) - len(suffix) >= 3:
                stems.add(stem[:-len(suffix)])
    return sorted(stems, key=len)


def shows_word(text, word, whole=True):
    """True when text holds word at the start of one of its words (all of a word when whole)."""
    return re.search(rf"\b{word.lower()}" + (r"\b" if whole else ""), text.lower()) is not None


def gives_away(word, text):
    return word.lower() in text.lower() or any(shows_word(text, stem, whole=False) for stem in stems_of(word))


def read_hand_hints():
    """Our own clues, "word: clue" a line, for words WordNet explains badly or not at all."""
    hints = {}
    for line in HAND_HINTS.read_text(encoding="utf-8").splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            word, _, clue = line.partition(":")
            hints[word.strip()] = clue.strip()
    return hints


def clean_gloss(gloss):
    """The definition part of a gloss: examples, quotes and asides dropped."""
    text = gloss.split(";", 1)[0]
    text = text.split(":", 1)[0]
    text = re.sub(r"\([^)]*\)", "", text)
    if "`" in text:
        # WordNet quotes as `word'; drop both marks but keep apostrophes inside words.
        text = re.sub(r"(\w)'(?=\W|$)", r"\1", text.replace("`", ""))
    text = text.replace("\"", "")
    text = re.sub(r"\s+", " ", text).strip(" ,.-")
    return text


def fits(text):
    return "," not in text and len(text) <= HINT_MAX and not LOOSE_END.search(text)


def trim(words):
    while words and words[-1].lower() in TRAILING:
        words.pop()
    return " ".join(words)


def natural_cut(text):
    """The longest head of text that ends where a clause starts and fits the hint line."""
    best = None
    for match in re.finditer(r",| (?:usually|especially|typically|often|"
                             r"while|when|where|in which|by which|as in|such as) ", text):
        head = trim(text[:match.start()].split(" "))
        if 10 <= len(head) and fits(head) and (best is None or len(head) > len(best)):
            best = head
    return best


class WordNet:
    """Glosses of single-word lemmas in sense order, per part of speech."""

    def __init__(self, unfit):
        self.unfit = unfit
        self.senses = {}
        for pos in POS_ORDER:
            synsets = {}
            for line in (WORDNET_DIR / f"data.{pos}").read_text(encoding="utf-8").splitlines():
                if line.startswith(" ") or " | " not in line:
                    continue
                fields = line.split(" ")
                count = int(fields[3], 16)
                # Lemmas keep their case here: "More" or "LED" mark a name or an acronym.
                lemmas = {re.sub(r"\(.*\)$", "", fields[4 + 2 * i]) for i in range(count)}
                synsets[fields[0]] = (lemmas, line.split(" | ", 1)[1].strip())
            senses = {}
            for line in (WORDNET_DIR / f"index.{pos}").read_text(encoding="utf-8").splitlines():
                if line.startswith(" "):
                    continue
                fields = line.split()
                lemma, synset_cnt = fields[0], int(fields[2])
                if not re.fullmatch(r"[a-z]+", lemma):
                    continue
                glosses = [synsets[o][1] for o in fields[len(fields) - synset_cnt:]
                           if o in synsets and lemma in synsets[o][0]]
                if glosses:
                    senses[lemma] = glosses
            self.senses[pos] = senses
        # How often each sense is seen in tagged text: "dry" is an adjective first, "cat" a
        # noun, and "thus" hardly a noun at all.
        self.tags = {}
        kinds = {"1": "noun", "2": "verb", "3": "adj", "4": "adv", "5": "adj"}
        for line in (WORDNET_DIR / "cntlist.rev").read_text(encoding="utf-8").splitlines():
            key, sense, count = line.split(" ")
            lemma, _, rest = key.partition("%")
            slot = (lemma, kinds[rest[:1]], int(sense))
            self.tags[slot] = max(self.tags.get(slot, 0), int(count))

    def _usable(self, word, gloss):
        text = clean_gloss(gloss)
        if len(text) < 8 or gives_away(word, text) or USAGE_NOTE.search(text):
            return None
        if any(w in self.unfit for w in re.findall(r"[a-z]+", text.lower())):
            return None
        return text

    def hint(self, word):
        """A short noun or adjective clue for word that never shows the word itself, or None.

        The most used sense wins, whole or cut where a clause starts; the next sense only when
        it is about as common, and otherwise the first one cut at a word."""
        first = {pos: self.tags.get((word, pos, 1), 0) for pos in ("noun", "adj", "verb", "adv")}
        if max(first["verb"], first["adv"]) > 2 * max(first["noun"], first["adj"]):
            return None
        order = sorted(POS_ORDER, key=lambda pos: -first[pos])
        texts = []
        for pos in order:
            for number, gloss in enumerate(self.senses[pos].get(word, [])[:3], start=1):
                text = self._usable(word, gloss)
                if text:
                    texts.append((self.tags.get((word, pos, number), 0), text))
        if not texts:
            return None
        tags, text = texts[0]
        if not fits(text):
            cut = natural_cut(text)
            others = [t for n, t in texts[1:3] if fits(t) and 2 * n >= tags]
            text = cut or (others[0] if others else None)
        if not text or len(text) < 8:
            return None
        return text[0].upper() + text[1:]


def shares_letter(a, b):
    return bool(set(a) & set(b))


class ChallengeBuilder:
    """Builds the dailychallengeword rows: ids 1 to 54, three to six words each."""

    def __init__(self, store, wordnet, rng):
        self.store = store
        self.rng = rng
        self.salt = rng.random()
        self.hints = {}
        self.hand = read_hand_hints()
        for word, clue in sorted(self.hand.items()):
            if not fits(clue) or gives_away(word, clue) or USAGE_NOTE.search(clue):
                raise ValueError(f"hints.txt: the clue of {word} breaks the clue rules: {clue}")
        self.hand_used = set()
        pool = []
        # SCOWL's two most common sizes only: a challenge word should be known to everyone.
        for word in store.common(20):
            form = inflection_of(word, store.dictionary_set)
            # A plural or a past form makes a poor crossword entry; comparatives may stay.
            if 3 <= len(word) <= 6 and not (form and form[1] in ("s", "ed", "ing")):
                hint = self.hand.get(word) or wordnet.hint(word)
                if hint:
                    self.hints[word] = hint
                    pool.append(word)
        self.pool = pool
        self.used_words = Counter()

    def build(self):
        rows = []
        bases = sorted(w for w in self.pool if len(w) in (5, 6) and self.store.rank[w] <= 20)
        bases.sort(key=self._draw)
        used_letter_sets = set()
        for cid in range(1, CHALLENGES + 1):
            count = max(n for first, n in WORD_COUNTS if cid >= first)
            for base in bases:
                key = "".join(sorted(base))
                if key in used_letter_sets:
                    continue
                words = self._pick(base, count)
                if words:
                    used_letter_sets.add(key)
                    self.used_words.update(words)
                    rows.append(self._row(cid, base, words))
                    break
            else:
                raise RuntimeError(f"no challenge fits id {cid}")
        return rows

    def _draw(self, word):
        # A fixed pseudo-random place per word: adding a clue or dropping a word moves no other
        # word, so the challenges stay put while the lists are tended.
        return hashlib.sha1(f"{self.salt}:{word}".encode()).hexdigest()

    def _pick(self, base, count):
        # Words spelled from the base word's letters, common and little used first, each
        # crossing every word chosen before it; no word hides inside another.
        candidates = [w for w in self.pool if w != base and spells(base, w)]
        candidates.sort(key=self._draw)
        # A word used before counts as a little less common, so favourites do not repeat often.
        candidates.sort(key=lambda w: (self.store.rank[w] + 12 * self.used_words[w], -len(w)))
        chosen = [base]
        for word in candidates:
            if len(chosen) == count:
                break
            if all(shares_letter(word, c) and word not in c and c not in word
                   and not shows_word(self.hints[c], word)
                   and not shows_word(self.hints[word], c) for c in chosen):
                chosen.append(word)
        return chosen if len(chosen) == count else None

    def _row(self, cid, base, words):
        letters = list(base)
        for _ in range(200):
            self.rng.shuffle(letters)
            text = "".join(letters)
            # The wheel must read as no word and no name (a country's, a person's).
            if text not in self.store.dictionary_set and text not in self.store.proper_names:
                break
        words = sorted(words, key=lambda w: (-len(w), w))
        self.hand_used |= {w for w in words if w in self.hand}
        return {
            "id": cid,
            "word": ",".join(w.upper() for w in words),
            "arrangement": "",
            "answer": "," * (len(words) - 1),
            "hint": ",".join(self.hints[w] for w in words),
            "wordcompleted": "0",
            "Letters": "".join(letters).upper(),
        }
