#!/usr/bin/python3
"""Moves the interface's texts between the .ts catalogues and translators.

  tstool.py export TS [-o JSON] [--all]
      Writes the catalogue's unfinished messages (every message with --all)
      to a JSON file that a translator fills in (default: the catalogue's
      name with .json, in the current folder).
  tstool.py merge TS JSON
      Puts the filled translations of JSON into the catalogue and marks them
      finished. Entries left empty stay unfinished. An entry that does not
      match a message, has the wrong number of plural forms, or loses or
      adds a placeholder, tag or entity of its source is not merged and is
      reported; the exit status is then 1.
  tstool.py fill-source TS
      Finishes every unfinished message with its own source text (the
      English catalogue).
  tstool.py check TS
      Lists the unfinished and vanished messages and the translations whose
      placeholders or tags differ from their source; exit status 1 if any.
  tstool.py pseudo TS OUT.ts [--grow 0.4]
      Writes a pseudo-translation of every message, longer than its source
      by the given share, with placeholders and tags kept: for checking that
      the pages make room for longer texts.

The catalogue is written back in lupdate's own layout (through lconvert),
so a later `update_translations` changes nothing but new texts.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Plural forms Qt's catalogues hold per language (lupdate writes this many
# <numerusform> elements for a text with %n).
NUMERUS_FORMS = {
    "en": 2, "pt": 2, "es": 2, "de": 2,
    "ru": 3,
    "ar": 6,
    "zh": 1, "ko": 1, "vi": 1,
}

PLACEHOLDER = re.compile(r"%L?(?:[1-9][0-9]?|n)")
TAG = re.compile(r"</?[A-Za-z][^<>]*>")
ENTITY = re.compile(r"&(?:[A-Za-z]+|#[0-9]+|#x[0-9A-Fa-f]+);")


def lconvert_path():
    for candidate in (os.environ.get("LCONVERT"), "/usr/lib/qt6/bin/lconvert", shutil.which("lconvert")):
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    sys.exit("tstool: lconvert not found (Debian package qt6-l10n-tools; scripts/bootstrap installs it)")


class Catalogue:
    """A .ts file as lupdate writes it: contexts of messages."""

    def __init__(self, path):
        self.path = path
        self.tree = ET.parse(path)
        self.root = self.tree.getroot()
        self.language = self.root.get("language", "")

    def messages(self):
        for context in self.root.iter("context"):
            name = context.findtext("name", "")
            for message in context.iter("message"):
                yield name, message

    def numerus_forms(self):
        return NUMERUS_FORMS.get(self.language.split("_")[0], 2)

    def save(self):
        with tempfile.NamedTemporaryFile("wb", suffix=".ts", delete=False,
                                         dir=os.path.dirname(os.path.abspath(self.path))) as tmp:
            self.tree.write(tmp, encoding="utf-8", xml_declaration=True)
        try:
            subprocess.run([lconvert_path(), "-i", tmp.name, "-o", self.path], check=True)
        finally:
            os.unlink(tmp.name)


def key_of(context, message):
    return (context, message.findtext("source", ""), message.findtext("comment", ""))


def is_numerus(message):
    return message.get("numerus") == "yes"


def translation_state(message):
    element = message.find("translation")
    return "" if element is None else element.get("type", "")


def translation_texts(message):
    element = message.find("translation")
    if element is None:
        return []
    if is_numerus(message):
        return [form.text or "" for form in element.findall("numerusform")]
    return [element.text or ""]


def markup(text):
    """The parts of a text a translation must keep: placeholders, tags, entities."""
    return sorted(PLACEHOLDER.findall(text)) + sorted(TAG.findall(text)) + sorted(ENTITY.findall(text))


def markup_problem(source, translation, numerus):
    """Why a translation does not keep its source's markup, or None."""
    want = markup(source)
    got = markup(translation)
    if numerus:
        # A plural form may spell its number out ("one file"): %n may go.
        want = [m for m in want if m not in ("%n", "%Ln")]
        got = [m for m in got if m not in ("%n", "%Ln")]
    if want == got:
        return None
    missing = [m for m in want if m not in got or want.count(m) > got.count(m)]
    extra = [m for m in got if m not in want or got.count(m) > want.count(m)]
    parts = []
    if missing:
        parts.append("missing " + ", ".join(sorted(set(missing))))
    if extra:
        parts.append("not in the source " + ", ".join(sorted(set(extra))))
    return "; ".join(parts)


def source_files(repo):
    """Context name -> source file, for telling translators where a text is."""
    found = {}
    for folder in ("content", "client"):
        for dirpath, _, files in os.walk(os.path.join(repo, folder)):
            for name in sorted(files):
                stem, ext = os.path.splitext(name)
                if ext in (".qml", ".js"):
                    found.setdefault(stem, os.path.relpath(os.path.join(dirpath, name), repo))
    return found


def cxx_context_file(repo, context, cache):
    if context in cache:
        return cache[context]
    plain = context.split("::")[-1]
    needles = (plain + "::", '"' + plain + '"')
    result = None
    for dirpath, _, files in os.walk(os.path.join(repo, "client")):
        for name in sorted(files):
            if not name.endswith(".cpp"):
                continue
            path = os.path.join(dirpath, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            if ("tr(" in text or "translate(" in text or "TRANSLATE_NOOP" in text) and any(n in text for n in needles):
                result = os.path.relpath(path, repo)
                break
        if result:
            break
    cache[context] = result
    return result


def command_export(args):
    catalogue = Catalogue(args.ts)
    repo = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(args.ts)), ".."))
    qml_files = source_files(repo)
    cxx_cache = {}
    forms = catalogue.numerus_forms()
    entries = []
    for context, message in catalogue.messages():
        state = translation_state(message)
        if state in ("vanished", "obsolete"):
            continue
        if state != "unfinished" and not args.all:
            continue
        entry = {"context": context, "source": message.findtext("source", "")}
        if message.findtext("comment"):
            entry["disambiguation"] = message.findtext("comment")
        if message.findtext("extracomment"):
            entry["note"] = message.findtext("extracomment")
        where = qml_files.get(context) or cxx_context_file(repo, context, cxx_cache)
        if where:
            entry["file"] = where
        keep = sorted(set(markup(entry["source"])))
        if keep:
            entry["keep"] = keep
        entry["numerus"] = is_numerus(message)
        texts = translation_texts(message)
        if entry["numerus"]:
            texts = (texts + [""] * forms)[:forms]
            entry["translation"] = texts
        else:
            entry["translation"] = texts[0] if texts else ""
        if state == "unfinished" and any(texts):
            entry["suggested"] = True
        entries.append(entry)
    document = {
        "catalogue": os.path.basename(args.ts),
        "language": catalogue.language,
        "numerusForms": forms,
        "messages": entries,
    }
    out = args.output or os.path.splitext(os.path.basename(args.ts))[0] + ".json"
    with open(out, "w", encoding="utf-8") as f:
        json.dump(document, f, ensure_ascii=False, indent=2)
        f.write("\n")
    print(f"{out}: {len(entries)} message(s) of {args.ts}")


def command_merge(args):
    catalogue = Catalogue(args.ts)
    with open(args.json, encoding="utf-8") as f:
        document = json.load(f)
    entries = document["messages"] if isinstance(document, dict) else document
    index = {key_of(context, message): message for context, message in catalogue.messages()}
    forms = catalogue.numerus_forms()
    problems = []
    merged = 0
    for number, entry in enumerate(entries, 1):
        try:
            key = (entry["context"], entry["source"], entry.get("disambiguation", ""))
            translation = entry.get("translation", "")
        except (KeyError, TypeError):
            problems.append(f"entry {number}: needs \"context\", \"source\" and \"translation\"")
            continue
        label = f"entry {number} ({key[0]}: {key[1][:60]!r})"
        message = index.get(key)
        if message is None:
            problems.append(f"{label}: no such message in {args.ts}")
            continue
        if translation_state(message) in ("vanished", "obsolete"):
            problems.append(f"{label}: the message is no longer in the sources")
            continue
        numerus = is_numerus(message)
        if numerus:
            if not isinstance(translation, list):
                problems.append(f"{label}: a plural text needs a list of {forms} forms")
                continue
            if not any(translation):
                continue
            if len(translation) != forms or not all(isinstance(t, str) and t for t in translation):
                problems.append(f"{label}: needs exactly {forms} non-empty plural form(s), got {len(translation)}")
                continue
            texts = translation
        else:
            if not isinstance(translation, str):
                problems.append(f"{label}: the translation must be one text")
                continue
            if not translation:
                continue
            texts = [translation]
        bad = [p for p in (markup_problem(key[1], t, numerus) for t in texts) if p]
        if bad:
            problems.append(f"{label}: {bad[0]}")
            continue
        element = message.find("translation")
        if element is None:
            element = ET.SubElement(message, "translation")
        element.attrib.pop("type", None)
        for child in list(element):
            element.remove(child)
        if numerus:
            element.text = None
            for text in texts:
                ET.SubElement(element, "numerusform").text = text
        else:
            element.text = texts[0]
        merged += 1
    catalogue.save()
    print(f"{args.ts}: {merged} message(s) merged")
    for problem in problems:
        print(f"not merged: {problem}", file=sys.stderr)
    return 1 if problems else 0


def command_fill_source(args):
    catalogue = Catalogue(args.ts)
    forms = catalogue.numerus_forms()
    filled = 0
    for _, message in catalogue.messages():
        if translation_state(message) != "unfinished":
            continue
        source = message.findtext("source", "")
        element = message.find("translation")
        element.attrib.pop("type", None)
        for child in list(element):
            element.remove(child)
        if is_numerus(message):
            element.text = None
            for _ in range(forms):
                ET.SubElement(element, "numerusform").text = source
        else:
            element.text = source
        filled += 1
    catalogue.save()
    print(f"{args.ts}: {filled} message(s) finished with their source text")


def problems_of(catalogue):
    found = []
    for context, message in catalogue.messages():
        source = message.findtext("source", "")
        state = translation_state(message)
        label = f"{context}: {source[:70]!r}"
        if state in ("unfinished", "vanished", "obsolete"):
            found.append(f"{state}: {label}")
            continue
        texts = translation_texts(message)
        if not texts or not all(texts):
            found.append(f"empty: {label}")
            continue
        for text in texts:
            problem = markup_problem(source, text, is_numerus(message))
            if problem:
                found.append(f"markup: {label}: {problem}")
                break
    return found


def command_check(args):
    found = problems_of(Catalogue(args.ts))
    for line in found:
        print(f"{args.ts}: {line}")
    return 1 if found else 0


def lengthen(text, grow):
    """Source text with its words stretched by `grow`, markup kept whole."""
    pieces = re.split(r"(%L?(?:[1-9][0-9]?|n)|</?[A-Za-z][^<>]*>|&(?:[A-Za-z]+|#[0-9]+|#x[0-9A-Fa-f]+);)", text)
    letters = sum(len(p) for i, p in enumerate(pieces) if i % 2 == 0)
    extra = int(round(letters * grow))
    out = []
    for i, piece in enumerate(pieces):
        if i % 2 == 1 or not piece.strip():
            out.append(piece)
            continue
        share = int(round(extra * len(piece) / letters)) if letters else 0
        words = piece.split(" ")
        longest = max(range(len(words)), key=lambda w: len(words[w]))
        words[longest] = words[longest] + "ē" * share
        out.append(" ".join(words))
    return "[" + "".join(out) + "]"


def command_pseudo(args):
    catalogue = Catalogue(args.ts)
    forms = catalogue.numerus_forms()
    for _, message in catalogue.messages():
        source = message.findtext("source", "")
        element = message.find("translation")
        if element is None:
            element = ET.SubElement(message, "translation")
        element.attrib.pop("type", None)
        for child in list(element):
            element.remove(child)
        if is_numerus(message):
            element.text = None
            for _ in range(forms):
                ET.SubElement(element, "numerusform").text = lengthen(source, args.grow)
        else:
            element.text = lengthen(source, args.grow)
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    catalogue.path = args.out
    catalogue.save()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    export = commands.add_parser("export")
    export.add_argument("ts")
    export.add_argument("-o", "--output")
    export.add_argument("--all", action="store_true")
    merge = commands.add_parser("merge")
    merge.add_argument("ts")
    merge.add_argument("json")
    fill = commands.add_parser("fill-source")
    fill.add_argument("ts")
    check = commands.add_parser("check")
    check.add_argument("ts")
    pseudo = commands.add_parser("pseudo")
    pseudo.add_argument("ts")
    pseudo.add_argument("out")
    pseudo.add_argument("--grow", type=float, default=0.4)
    args = parser.parse_args()
    handler = {"export": command_export, "merge": command_merge, "fill-source": command_fill_source,
               "check": command_check, "pseudo": command_pseudo}[args.command]
    return handler(args) or 0


if __name__ == "__main__":
    sys.exit(main())
