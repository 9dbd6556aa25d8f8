#!/usr/bin/python3
"""The catalogue tool against a catalogue that lupdate makes from a fixture."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, "..", "..", "translations", "tools", "tstool.py")
SAMPLE = os.path.join(HERE, "data", "Sample.qml")
QT_BIN = os.environ.get("QT_BIN", "/usr/lib/qt6/bin")


def run(*args, check=True):
    return subprocess.run([sys.executable, TOOL, *args], capture_output=True, text=True, check=check)


class CatalogueTool(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir)

    def catalogue(self, language):
        path = os.path.join(self.dir, f"corvane_{language}.ts")
        with open(path, "w", encoding="utf-8") as f:
            f.write(f'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="{language}">\n</TS>\n')
        self.lupdate(path)
        return path

    def lupdate(self, path):
        subprocess.run([os.path.join(QT_BIN, "lupdate"), "-silent", "-no-obsolete", "-locations", "none",
                        SAMPLE, "-ts", path], check=True)

    def export(self, path):
        out = os.path.join(self.dir, "out.json")
        run("export", path, "-o", out)
        with open(out, encoding="utf-8") as f:
            return json.load(f)

    def merge(self, path, document):
        filled = os.path.join(self.dir, "filled.json")
        with open(filled, "w", encoding="utf-8") as f:
            json.dump(document, f, ensure_ascii=False)
        return run("merge", path, filled, check=False)

    def test_export_gives_each_unfinished_text_with_what_it_must_keep(self):
        for language, forms in (("ru_RU", 3), ("ar_SA", 6), ("zh_TW", 1), ("pt_BR", 2)):
            document = self.export(self.catalogue(language))
            self.assertEqual(document["numerusForms"], forms)
            by_source = {(m["source"], m.get("disambiguation", "")): m for m in document["messages"]}
            self.assertEqual(len(by_source), 6)
            self.assertEqual(by_source[("%n game(s)", "")]["translation"], [""] * forms)
            self.assertTrue(by_source[("%n game(s)", "")]["numerus"])
            self.assertEqual(by_source[("%1 of %2", "")]["keep"], ["%1", "%2"])
            self.assertEqual(by_source[("<b>Bold</b> and &lt; 5 ms", "")]["keep"], ["&lt;", "</b>", "<b>"])
            self.assertIn(("Open", "verb"), by_source)
            self.assertIn(("Open", "state"), by_source)

    def test_merge_finishes_sound_entries_and_refuses_the_others(self):
        path = self.catalogue("ru_RU")
        document = self.export(path)
        answers = {
            ("Plain text", ""): "Простой текст",
            ("%1 of %2", ""): "%2 без первого",                       # lost %1
            ("<b>Bold</b> and &lt; 5 ms", ""): "Жирный и < 5 мс",    # lost tags and entity
            ("%n game(s)", ""): ["%n игра", "%n игры"],               # ru needs three forms
            ("Open", "verb"): "Открыть",
            ("Open", "state"): "",                                    # left for later
        }
        for message in document["messages"]:
            message["translation"] = answers[(message["source"], message.get("disambiguation", ""))]
        document["messages"].append({"context": "Sample", "source": "Gone", "translation": "Нет"})
        result = self.merge(path, document)
        self.assertEqual(result.returncode, 1)
        for expected in ("missing %1", "missing &lt;, </b>, <b>", "exactly 3", "no such message"):
            self.assertIn(expected, result.stderr)
        left = {(m["source"], m.get("disambiguation", "")) for m in self.export(path)["messages"]}
        self.assertEqual(left, {("%1 of %2", ""), ("<b>Bold</b> and &lt; 5 ms", ""), ("%n game(s)", ""),
                                ("Open", "state")})

        # Fixed and merged again: complete, and lrelease takes every text.
        result = self.merge(path, {"messages": [
            {"context": "Sample", "source": "%1 of %2", "translation": "%1 из %2"},
            {"context": "Sample", "source": "<b>Bold</b> and &lt; 5 ms", "translation": "<b>Жирный</b> и &lt; 5 мс"},
            {"context": "Sample", "source": "%n game(s)", "numerus": True,
             "translation": ["%n игра", "%n игры", "%n игр"]},
            {"context": "Sample", "source": "Open", "disambiguation": "state", "translation": "Открыто"},
        ]})
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(run("check", path, check=False).returncode, 0)
        released = subprocess.run([os.path.join(QT_BIN, "lrelease"), path, "-qm", os.path.join(self.dir, "ru.qm")],
                                  capture_output=True, text=True, check=True)
        self.assertIn("Generated 6 translation(s) (6 finished and 0 unfinished)", released.stdout)

    def test_merged_catalogue_is_what_lupdate_would_write(self):
        path = self.catalogue("de_DE")
        document = self.export(path)
        for message in document["messages"]:
            source = message["source"]
            message["translation"] = [source, source] if message["numerus"] else source + " (de) \"'&"
        self.assertEqual(self.merge(path, document).returncode, 0)
        with open(path, "rb") as f:
            merged = f.read()
        self.lupdate(path)
        with open(path, "rb") as f:
            self.assertEqual(f.read(), merged)

    def test_fill_source_completes_a_catalogue_and_check_sees_a_broken_one(self):
        path = self.catalogue("en_US")
        self.assertEqual(run("check", path, check=False).returncode, 1)
        run("fill-source", path)
        self.assertEqual(run("check", path, check=False).stdout, "")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        with open(path, "w", encoding="utf-8") as f:
            f.write(text.replace("<translation>%1 of %2</translation>", "<translation>%1 of</translation>"))
        result = run("check", path, check=False)
        self.assertEqual(result.returncode, 1)
        self.assertIn("markup: Sample: '%1 of %2': missing %2", result.stdout)

    def test_pseudo_translation_is_longer_and_keeps_markup(self):
        path = self.catalogue("vi_VN")
        out = os.path.join(self.dir, "pseudo.ts")
        run("pseudo", path, out, "--grow", "0.4")
        self.assertEqual(run("check", out, check=False).stdout, "")
        for message in self.export_all(out):
            translation = message["translation"]
            text = translation[0] if message["numerus"] else translation
            self.assertGreaterEqual(len(text), len(message["source"]) * 1.3, text)

    def export_all(self, path):
        out = os.path.join(self.dir, "all.json")
        run("export", path, "-o", out, "--all")
        with open(out, encoding="utf-8") as f:
            return json.load(f)["messages"]


if __name__ == "__main__":
    unittest.main()
