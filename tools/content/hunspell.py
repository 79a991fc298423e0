"""Reads Debian's hunspell dictionaries: every plain lower-case form they accept, with its stem."""

import re
from pathlib import Path

HUNSPELL_DIR = Path("/usr/share/hunspell")
WORD_RE = re.compile(r"^[a-z]{2,8}$")
# Hunspell marks words it never suggests with this flag: in the English lists, the vulgar ones.
NOSUGGEST = "!"


class Affix:
    __slots__ = ("strip", "add", "cond", "more")

    def __init__(self, strip, add, cond, more):
        self.strip, self.add, self.more = strip, add, more
        self.cond = re.compile(cond)


def _parse_aff(path):
    suffixes, prefixes, cross = {}, {}, {}
    for line in path.read_text(encoding="utf-8").splitlines():
        fields = line.split()
        if len(fields) < 4 or fields[0] not in ("SFX", "PFX"):
            continue
        kind, flag = fields[0], fields[1]
        if fields[2] in ("Y", "N") and len(fields) == 4 and fields[3].isdigit():
            cross[flag] = fields[2] == "Y"
            continue
        strip = "" if fields[2] == "0" else fields[2]
        add, _, more = fields[3].partition("/")
        add = "" if add == "0" else add
        cond = fields[4] if len(fields) > 4 else "."
        if kind == "SFX":
            suffixes.setdefault(flag, []).append(Affix(strip, add, f"(?:{cond})$", more))
        else:
            prefixes.setdefault(flag, []).append(Affix(strip, add, f"^(?:{cond})", more))
    return suffixes, prefixes, cross


def _suffixed(stem, flags, suffixes, depth=0):
    for flag in flags:
        for rule in suffixes.get(flag, ()):
            if rule.cond.search(stem) and (not rule.strip or stem.endswith(rule.strip)):
                form = stem[:len(stem) - len(rule.strip)] + rule.add
                yield form
                if rule.more and depth == 0:
                    yield from _suffixed(form, rule.more, suffixes, 1)


class Hunspell:
    """The forms of one hunspell dictionary: word -> stems it comes from; vulgar stems apart."""

    def __init__(self, name):
        suffixes, prefixes, cross = _parse_aff(HUNSPELL_DIR / f"{name}.aff")
        self.forms = {}
        self.vulgar = set()
        lines = (HUNSPELL_DIR / f"{name}.dic").read_text(encoding="utf-8").splitlines()[1:]
        for line in lines:
            stem, _, flags = line.strip().partition("/")
            flags = flags.split()[0] if flags else ""
            # Lower-case stems only: a capital marks a name, an acronym or a trade mark.
            if not re.fullmatch(r"[a-z]+", stem):
                continue
            if NOSUGGEST in flags:
                self.vulgar.add(stem)
            forms = {stem}
            with_suffix = set(_suffixed(stem, flags, suffixes))
            forms |= with_suffix
            for flag in flags:
                for rule in prefixes.get(flag, ()):
                    bases = [stem] + (sorted(with_suffix) if cross.get(flag) else [])
                    for base in bases:
                        if rule.cond.search(base) and base.startswith(rule.strip):
                            forms.add(rule.add + base[len(rule.strip):])
            for form in forms:
                if WORD_RE.match(form):
                    self.forms.setdefault(form, set()).add(stem)
