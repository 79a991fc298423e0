"""Writes the two packaged SQLite files so that the same content always gives the same bytes."""

import os
import sqlite3

PAGE_SIZE = 4096

LEVEL_SCHEMA = (
    "CREATE TABLE levelwords (levelno INTEGER PRIMARY KEY AUTOINCREMENT, letters TEXT,"
    " words TEXT, answer TEXT, wordcompleted TEXT, isCompleted INTEGER)",
    "CREATE TABLE dailychallengeword (id INTEGER PRIMARY KEY AUTOINCREMENT, word TEXT,"
    " arrangement TEXT, answer TEXT, hint TEXT, wordcompleted TEXT, Letters TEXT)",
)
DICTIONARY_SCHEMA = (
    "CREATE TABLE allwords (id INTEGER, word TEXT, wlen INTEGER, isrewarded INTEGER)",
    "CREATE TABLE searchedwords (id INTEGER, word TEXT)",
    "CREATE INDEX allwords_word ON allwords (word)",
    "CREATE INDEX searchedwords_word ON searchedwords (word)",
    # What a word means, for the definition card: one row per part of speech, most used first.
    "CREATE TABLE definitions (word TEXT, pos TEXT, baseform TEXT, sense1 TEXT, sense2 TEXT)",
    "CREATE INDEX definitions_word ON definitions (word)",
)


def _write(path, schema, fill):
    # A fresh file, one transaction, then VACUUM: no free pages or leftovers of earlier runs.
    tmp = f"{path}.tmp"
    for stale in (tmp, f"{tmp}-journal"):
        if os.path.exists(stale):
            os.remove(stale)
    con = sqlite3.connect(tmp, isolation_level=None)
    try:
        con.execute(f"PRAGMA page_size = {PAGE_SIZE}")
        con.execute("PRAGMA journal_mode = DELETE")
        con.execute("BEGIN")
        for statement in schema:
            con.execute(statement)
        fill(con)
        con.execute("COMMIT")
        con.execute("VACUUM")
    finally:
        con.close()
    os.replace(tmp, path)


def write_level_db(path, tasks, challenges):
    def fill(con):
        con.executemany(
            "INSERT INTO levelwords (levelno, letters, words, answer, wordcompleted, isCompleted)"
            " VALUES (?, ?, ?, '', '', 0)",
            [(task, letters, ";".join(words)) for task, letters, words in tasks])
        con.executemany(
            "INSERT INTO dailychallengeword (id, word, arrangement, answer, hint, wordcompleted,"
            " Letters) VALUES (:id, :word, :arrangement, :answer, :hint, :wordcompleted, :Letters)",
            challenges)
    _write(path, LEVEL_SCHEMA, fill)


def write_dictionary_db(path, words, definitions):
    def fill(con):
        con.executemany("INSERT INTO allwords (id, word, wlen, isrewarded) VALUES (?, ?, ?, 0)",
                        [(i, w, len(w)) for i, w in enumerate(words, start=1)])
        con.executemany("INSERT INTO definitions (word, pos, baseform, sense1, sense2) VALUES (?, ?, ?, ?, ?)",
                        definitions)
    _write(path, DICTIONARY_SCHEMA, fill)
