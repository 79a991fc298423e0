"""Word meanings for the definition card: WordNet's senses of every dictionary word it knows."""

import re

from content.challenges import WORDNET_DIR, clean_gloss

# Parts of speech in the order WordNet's files name them, with the label the card shows.
POS_FILES = (("noun", "noun"), ("verb", "verb"), ("adj", "adjective"), ("adv", "adverb"))
MOST_KINDS = 2      # parts of speech per word, the most used first
MOST_SENSES = 2     # senses per part of speech
SENSE_MAX = 110     # characters of one sense, cut at a word when longer

# WordNet's own detachment rules for inflected forms (after its morphy), per part of speech.
SUFFIXES = {
    "noun": (("s", ""), ("ses", "s"), ("xes", "x"), ("zes", "z"), ("ches", "ch"), ("shes", "sh"),
             ("men", "man"), ("ies", "y")),
    "verb": (("s", ""), ("ies", "y"), ("es", "e"), ("es", ""), ("ed", "e"), ("ed", ""), ("ing", "e"),
             ("ing", "")),
    "adj": (("er", ""), ("est", ""), ("er", "e"), ("est", "e")),
    "adv": (),
}


def shorten(text):
    if len(text) <= SENSE_MAX:
        return text
    cut = text[:SENSE_MAX + 1].rsplit(" ", 1)[0].rstrip(" ,;:-")
    return cut + "\u2026"


class Definitions:
    """Senses per lemma and part of speech, in WordNet's sense order, and the base forms of inflections."""

    def __init__(self):
        self.senses = {}
        self.exceptions = {}
        self.tags = {}
        for pos, _ in POS_FILES:
            glosses = {}
            for line in (WORDNET_DIR / f"data.{pos}").read_text(encoding="utf-8").splitlines():
                if line.startswith(" ") or " | " not in line:
                    continue
                glosses[line.split(" ", 1)[0]] = line.split(" | ", 1)[1].strip()
            senses = {}
            for line in (WORDNET_DIR / f"index.{pos}").read_text(encoding="utf-8").splitlines():
                if line.startswith(" "):
                    continue
                fields = line.split()
                lemma, count = fields[0], int(fields[2])
                if not re.fullmatch(r"[a-z]+", lemma):
                    continue
                texts = []
                for offset in fields[len(fields) - count:]:
                    text = clean_gloss(glosses.get(offset, ""))
                    if len(text) >= 3 and text not in texts:
                        texts.append(shorten(text[0].upper() + text[1:]))
                if texts:
                    senses[lemma] = texts
            self.senses[pos] = senses
            exceptions = {}
            for line in (WORDNET_DIR / f"{pos}.exc").read_text(encoding="utf-8").splitlines():
                fields = line.split()
                if len(fields) >= 2 and re.fullmatch(r"[a-z]+", fields[0]):
                    exceptions.setdefault(fields[0], fields[1])
            self.exceptions[pos] = exceptions
        kinds = {"1": "noun", "2": "verb", "3": "adj", "4": "adv", "5": "adj"}
        for line in (WORDNET_DIR / "cntlist.rev").read_text(encoding="utf-8").splitlines():
            key, _, count = line.split(" ")
            lemma, _, rest = key.partition("%")
            slot = (lemma, kinds[rest[:1]])
            self.tags[slot] = self.tags.get(slot, 0) + int(count)

    def _lemma(self, word, pos):
        """The word itself when WordNet lists it, else its base form by the exception list or a rule."""
        known = self.senses[pos]
        if word in known:
            return word
        base = self.exceptions[pos].get(word)
        if base in known:
            return base
        for ending, replacement in SUFFIXES[pos]:
            if word.endswith(ending) and len(word) > len(ending):
                base = word[:-len(ending)] + replacement
                if base in known and len(base) >= 2:
                    return base
        return None

    def rows(self, word):
        """(word, pos label, base form or '', first sense, second sense or '') for the card, most used kind first."""
        found = []
        for order, (pos, label) in enumerate(POS_FILES):
            lemma = self._lemma(word, pos)
            if lemma:
                senses = self.senses[pos][lemma][:MOST_SENSES]
                found.append((-self.tags.get((lemma, pos), 0), order, label, "" if lemma == word else lemma, senses))
        found.sort()
        return [(word, label, lemma, senses[0], senses[1] if len(senses) > 1 else "")
                for _, _, label, lemma, senses in found[:MOST_KINDS]]

    def table(self, words):
        out = []
        for word in words:
            out.extend(self.rows(word))
        return out
