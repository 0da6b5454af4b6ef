#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The web page in a real browser: Chromium headless through WebDriver, the
site served on 127.0.0.1, typed into with real key events. What the page
shows, copies and downloads is held to the native lumic's output.

Usage: page_test.py SITE_DIR LUMIC [SCREENSHOT_DIR]
"""
import functools
import http.server
import os
import pathlib
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import xml.etree.ElementTree as ElementTree

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

SITE, LUMIC = pathlib.Path(sys.argv[1]), sys.argv[2]
SCREENSHOTS = pathlib.Path(sys.argv[3]) if len(sys.argv) > 3 else None
# The sample's lines, typed without a line end after the last.
SAMPLE = (pathlib.Path(__file__).resolve().parents[2] / "samples" / "quenya.txt").read_text().rstrip("\n")
ACCENTED = "Ai! laurië lantar lassi súrinen,\nyéni únótimë ve rámar aldaron!"
SVG = "{http://www.w3.org/2000/svg}"


def lumic(*args, text):
    return subprocess.run([LUMIC, *args], input=text.encode("utf-8"), capture_output=True, check=True).stdout


def lines_of(output, encoding=None):
    """lumic's output lines (bytes, or text in `encoding`)."""
    lines = output.split(b"\r\n")[:-1]
    return [line.decode(encoding) for line in lines] if encoding else lines


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(QuietHandler, directory=str(SITE)))
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.url = f"http://127.0.0.1:{cls.server.server_address[1]}/"
        cls.downloads = tempfile.mkdtemp(prefix="lumic-web-downloads-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ("--headless=new", "--no-sandbox", "--window-size=1200,1000",
                         "--disable-gpu", "--lang=en"):
            options.add_argument(argument)
        cls.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        cls.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                   {"behavior": "allow", "downloadPath": cls.downloads})
        cls.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": cls.url.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()

    def setUp(self):
        self.driver.get(self.url)
        WebDriverWait(self.driver, 30).until(lambda d: d.execute_script("return document.body.dataset.ready"))
        self.latin = self.find("latin")

    def find(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def type_latin(self, text):
        self.latin.send_keys(Keys.CONTROL, "a")
        self.latin.send_keys(Keys.DELETE)
        self.latin.send_keys(text.replace("\n", Keys.ENTER))

    def shown_glyphs(self):
        """The Tengwar pane's lines as glyph bytes (the font's characters in
        Windows-1252)."""
        texts = self.driver.execute_script(
            "return [...document.querySelectorAll('#tengwar .shown > div > span[aria-hidden]')].map(s => s.textContent)")
        return [text.encode("cp1252") for text in texts]

    def clipboard(self):
        return self.driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], e => arguments[0]('failed: ' + e))")

    def press(self, element_id):
        """A button pressed from the keyboard."""
        button = self.find(element_id)
        self.driver.execute_script("arguments[0].focus()", button)
        button.send_keys(Keys.ENTER)

    def downloaded(self, name):
        path = pathlib.Path(self.downloads) / name
        for _ in range(100):
            if path.exists() and path.stat().st_size > 0:
                time.sleep(0.2)
                data = path.read_bytes()
                path.unlink()
                return data
            time.sleep(0.1)
        self.fail(f"{name} was not downloaded")

    def screenshot(self, name):
        if SCREENSHOTS:
            SCREENSHOTS.mkdir(parents=True, exist_ok=True)
            self.driver.save_screenshot(str(SCREENSHOTS / name))

    def test_typed_text_shows_as_lumic_writes_it(self):
        cases = [
            ("sample, translator, accents", SAMPLE, "translator", True),
            ("accented, translator, accents", ACCENTED, "translator", True),
            ("accented, translator, no accents", ACCENTED, "translator", False),
            ("sample, editor, accents", SAMPLE, "editor", True),
            ("accented, editor, accents", ACCENTED, "editor", True),
        ]
        for name, text, rules, accents in cases:
            with self.subTest(name):
                self.setUp()
                self.find(f"rules-{rules}").click()
                if self.find("accents").is_selected() != accents:
                    self.find("accents").send_keys(Keys.SPACE)
                self.type_latin(text)
                command = ["translate" if rules == "translator" else "encode"] + (["--accents"] if accents else [])
                self.assertEqual(self.shown_glyphs(), lines_of(lumic(*command, text=text)))
                self.find("copy-unicode").click()
                expected = lines_of(lumic(*command, "--unicode", text=text), "utf-8")
                self.assertEqual(self.clipboard(), "\n".join(expected))

    def test_switching_the_rules_transcribes_every_line_again(self):
        self.type_latin(SAMPLE)
        self.find("rules-editor").send_keys(Keys.SPACE)
        self.assertEqual(self.shown_glyphs(), lines_of(lumic("encode", "--accents", text=SAMPLE)))
        self.find("rules-translator").click()
        self.assertEqual(self.shown_glyphs(), lines_of(lumic("translate", "--accents", text=SAMPLE)))

    def test_lines_are_read_as_their_latin_text(self):
        self.type_latin(ACCENTED)
        readings = self.driver.execute_script(
            "return [...document.querySelectorAll('#tengwar .shown > div > .reading')].map(s => s.textContent)")
        self.assertEqual(readings, ACCENTED.split("\n"))
        for field in ("latin", "tengwar-in"):
            label = self.driver.find_element(By.CSS_SELECTOR, f"label[for={field}]")
            self.assertTrue(label.text)

    def test_a_number_too_large_is_named_with_its_line(self):
        self.type_latin("Elen sila\nin 99999999999 years")
        self.assertRegex(self.find("problem").text, r"^Line 2: .*99999999999")
        self.latin.send_keys(Keys.BACK_SPACE * 8)
        self.assertEqual(self.find("problem").text, "")

    def test_accented_letters_left_out_are_named_with_their_line(self):
        self.find("accents").send_keys(Keys.SPACE)
        self.type_latin("Elen sila\nNamárië")
        self.assertRegex(self.find("problem").text, r"^Line 2: accented letters are left out")
        self.find("accents").send_keys(Keys.SPACE)
        self.assertEqual(self.find("problem").text, "")

    def test_every_control_is_reached_with_tab(self):
        self.latin.click()
        reached = set()
        for _ in range(20):
            self.driver.switch_to.active_element.send_keys(Keys.TAB)
            reached.add(self.driver.switch_to.active_element.get_attribute("id"))
        self.assertLessEqual({"tengwar", "copy-unicode", "copy-glyphs", "download-glyphs", "download-unicode",
                              "download-svg", "download-png", "tengwar-in"}, reached)

    def test_unicode_tengwar_is_read_back(self):
        unicode_text = "\n".join(lines_of(lumic("translate", "--unicode", text=SAMPLE), "utf-8"))
        self.driver.execute_async_script("navigator.clipboard.writeText(arguments[0]).then(arguments[1])",
                                         unicode_text)
        box = self.find("tengwar-in")
        box.click()
        box.send_keys(Keys.CONTROL, "v")
        glyphs = lumic("from-unicode", text=unicode_text + "\n")
        expected = lines_of(subprocess.run([LUMIC, "decode"], input=glyphs, capture_output=True,
                                           check=True).stdout, "latin-1")
        self.assertEqual(self.find("latin-out").text.split("\n"), expected)

    def test_downloads_hold_what_lumic_writes(self):
        self.type_latin(SAMPLE)
        self.press("download-glyphs")
        self.assertEqual(self.downloaded("tengwar.txt"), lumic("translate", "--accents", text=SAMPLE))
        self.press("download-unicode")
        self.assertEqual(self.downloaded("tengwar-unicode.txt"),
                         lumic("translate", "--accents", "--unicode", text=SAMPLE))
        self.press("download-png")
        self.assertEqual(self.downloaded("tengwar.png")[:8], b"\x89PNG\r\n\x1a\n")

    def test_svg_download_draws_every_glyph_with_the_winding_fill(self):
        self.type_latin(SAMPLE)
        self.press("download-svg")
        svg = ElementTree.fromstring(self.downloaded("tengwar.svg"))
        group = svg.find(f"{SVG}g")
        self.assertEqual(group.get("fill-rule"), "nonzero")
        lines = SAMPLE.split("\n")
        self.assertEqual(int(svg.get("height")), 64 * len(lines) + 2 * 8)
        inked = sum(len(line.replace(b" ", b"")) for line in self.shown_glyphs())
        self.assertEqual(len(group.findall(f"{SVG}use")), inked)
        for path in svg.iter(f"{SVG}path"):
            self.assertRegex(path.get("d"), r"^M[-\d. ]+[LQ]")

    def test_site_is_small(self):
        """What the page loads, and the whole folder (the TrueType font, read
        only for pictures, with it), under 400 kB before compression."""
        names = self.driver.execute_script(
            "return performance.getEntriesByType('resource').map(e => new URL(e.name).pathname)")
        loaded = (SITE / "index.html").stat().st_size + sum(
            (SITE / name.lstrip("/")).stat().st_size for name in set(names))
        everything = sum(f.stat().st_size for f in SITE.iterdir())
        print(f"\npage load: {loaded} bytes ({len(set(names)) + 1} files); the whole site: {everything} bytes",
              file=sys.stderr)
        self.assertIn("/lumic.wasm", names)
        self.assertLess(loaded, 400_000)
        self.assertLess(everything, 400_000)

    def test_a_key_stroke_in_ten_thousand_lines_is_fast(self):
        self.driver.execute_script(
            "const l = document.getElementById('latin');"
            "l.value = Array(10000).fill('Elen sila lumenn omentielvo').join('\\n');"
            "l.dispatchEvent(new Event('input'));"
            "l.focus(); l.setSelectionRange(5000 * 28, 5000 * 28);")
        self.latin.send_keys("a")
        typed = float(self.find("tengwar").get_attribute("data-update-ms"))
        line = self.driver.find_element(By.CSS_SELECTOR, '#tengwar [data-line="5000"] > span[aria-hidden]')
        self.assertEqual(line.text.encode("cp1252") + b"\r\n",
                         lumic("translate", text="aElen sila lumenn omentielvo"))
        self.find("bench-section").find_element(By.TAG_NAME, "summary").send_keys(Keys.ENTER)
        self.press("bench")
        result = self.find("bench-result")
        median, worst = float(result.get_attribute("data-median-ms")), float(result.get_attribute("data-worst-ms"))
        print(f"\nkey stroke in 10,000 lines: {typed:.2f} ms typed; bench median {median:.2f} ms, "
              f"worst {worst:.2f} ms", file=sys.stderr)
        # The page's own bench decides; the single typed stroke is only
        # reported, as one measure on a busy machine says little.
        self.assertLess(median, 16)

    def test_screenshots_for_a_person(self):
        self.type_latin(ACCENTED + "\nElen síla lúmenn' omentielvo.")
        glyphs = lines_of(lumic("encode", text="Elen sila lumenn' omentielvo"))[0]
        self.find("tengwar-in").send_keys(glyphs.decode("cp1252"))
        self.assertEqual(self.find("latin-out").text, "ELEN SILA LUMENN OMENTIELVO")
        self.driver.set_window_size(1200, 1250)
        self.screenshot("page.png")
        self.driver.set_window_size(390, 844)
        self.screenshot("page-phone.png")
        self.driver.set_window_size(1200, 1000)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
