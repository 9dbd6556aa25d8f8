#!/usr/bin/python3
"""Checks the interface's catalogues.

  check_catalogues.py complete TS
      The catalogue has no unfinished, empty or vanished message, and every
      translation keeps its source's placeholders, tags and entities.
  check_catalogues.py current LUPDATE SOURCES_FILE INCLUDE_DIR TS...
      Each catalogue holds exactly the messages that lupdate finds in the
      sources today (the build's update_translations would add or drop
      nothing).
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations", "tools"))
import tstool  # noqa: E402


def keys(path):
    catalogue = tstool.Catalogue(path)
    return {tstool.key_of(context, message) for context, message in catalogue.messages()
            if tstool.translation_state(message) not in ("vanished", "obsolete")}


def complete(ts):
    problems = tstool.problems_of(tstool.Catalogue(ts))
    for line in problems:
        print(f"{os.path.basename(ts)}: {line}")
    if problems:
        print(f"{os.path.basename(ts)}: {len(problems)} problem(s); translations/tools/tstool.py export lists "
              "what is left to translate")
    return 1 if problems else 0


def current(lupdate, sources_file, include_dir, catalogues):
    with tempfile.TemporaryDirectory() as tmp:
        fresh = os.path.join(tmp, "fresh.ts")
        with open(fresh, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="en_US">\n</TS>\n')
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", "-I", include_dir,
                        "@" + sources_file, "-ts", fresh], check=True)
        wanted = keys(fresh)
    failed = 0
    for ts in catalogues:
        have = keys(ts)
        missing = sorted(wanted - have)
        stale = sorted(have - wanted)
        for context, source, comment in missing:
            print(f"{os.path.basename(ts)}: not in the catalogue: {context}: {source[:70]!r}")
        for context, source, comment in stale:
            print(f"{os.path.basename(ts)}: no longer in the sources: {context}: {source[:70]!r}")
        if missing or stale:
            failed = 1
    if failed:
        print("run: cmake --build build --target update_translations")
    return failed


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "complete":
        return complete(sys.argv[2])
    if len(sys.argv) >= 6 and sys.argv[1] == "current":
        return current(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:])
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main())
