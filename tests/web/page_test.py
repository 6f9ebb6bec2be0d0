#!/usr/bin/python3
"""The page in a real browser: headless Chromium opens build/web/marivo.html from disk, types
into the fields with key events, calculates with Enter and reads what the page shows. Every
result is held against marivo-calc.js (the same core) for the same texts; colours are read as
computed styles and as pixels of a screenshot; both languages, both separators (from the
browser's locale) and a phone's viewport.
   page_test.py PAGE CALC_JS"""
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

PAGE = os.path.abspath(sys.argv[1])
CALC = os.path.abspath(sys.argv[2])
TIMEOUT = float(os.environ.get("WEB_TIMEOUT", "30"))
RED, AMBER, GREY = (255, 0, 0), (190, 110, 0), (138, 138, 138)


def calc(*args):
    """What marivo-calc.js gives for the same texts: {"shown": ..., "warnings": ...}."""
    out = subprocess.run(["node", CALC, *args, "--json"], capture_output=True, text=True, check=False)
    return json.loads(out.stdout)


def png_pixels(data):
    """(width, height, rows of (r, g, b)) of an 8-bit RGB or RGBA PNG, as Chromium writes them."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6)
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = prev[x]
            c = prev[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, channels)])
        prev = line
    return rows


def count_pixels(png, colour, tolerance=40):
    return sum(1 for row in png_pixels(png) for p in row
               if all(abs(p[k] - colour[k]) <= tolerance for k in range(3)))


def browser(lang, width=1200, height=1000):
    options = webdriver.ChromeOptions()
    for arg in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                f"--lang={lang}", f"--window-size={width},{height}",
                "--force-device-scale-factor=1", "--allow-file-access-from-files"):
        options.add_argument(arg)
    options.add_experimental_option("prefs", {"intl.accept_languages": lang})
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    driver = webdriver.Chrome(service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"),
                              options=options)
    return driver


class PageCase(unittest.TestCase):
    LANG = "de-DE"
    SEP = ","

    @classmethod
    def setUpClass(cls):
        cls.driver = browser(cls.LANG)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    def until(self, condition, what):
        return WebDriverWait(self.driver, TIMEOUT, poll_frequency=0.02).until(
            lambda d: condition(), message=what)

    def open(self, fragment=""):
        # A new fragment alone would not load the page again.
        self.driver.get("about:blank")
        self.driver.get("file://" + PAGE + ("#" + fragment if fragment else ""))
        self.until(lambda: self.driver.execute_script("return document.body.dataset.ready") == "true",
                   "page ready")

    def el(self, form, control):
        return self.driver.find_element(By.CSS_SELECTOR, f"#{form} #{control}")

    def value(self, form, control):
        e = self.el(form, control)
        return e.get_attribute("value") if e.tag_name == "input" else e.get_attribute("textContent")

    def retype(self, form, control, text):
        e = self.el(form, control)
        e.click()
        e.send_keys(Keys.CONTROL, "a")
        e.send_keys(Keys.DELETE)
        if text:
            e.send_keys(text)
        return e

    def enter(self, form, control):
        """Enter in a field: Calculate, then wait until the page has answered."""
        self.driver.execute_script("window.__answered = false; document.getElementById(arguments[0])"
                                   ".addEventListener('submit', () => setTimeout(() => window.__answered = true),"
                                   " {once: true})", form)
        self.el(form, control).send_keys(Keys.ENTER)
        self.until(lambda: self.driver.execute_script("return window.__answered"), "Calculate")

    def colour(self, form, control):
        text = self.el(form, control).value_of_css_property("color")
        parts = text[text.index("(") + 1:text.index(")")].split(",")
        return tuple(int(float(p)) for p in parts[:3])

    def stale(self, form):
        return "stale" in self.driver.find_element(By.ID, form).get_attribute("class")

    def assertShown(self, form, reply):
        shown = dict(reply["shown"], **reply.get("extra", {}).get("shown", {}))
        for control, text in shown.items():
            self.assertEqual(self.value(form, control), text, control)
        warnings = "\n".join(w["message"] for w in reply["warnings"])
        self.assertEqual(self.el(form, "WarnungL").get_attribute("textContent"), warnings)


class GermanPage(PageCase):
    """German browser: German windows, the decimal comma."""

    def test_main_view_and_fragment(self):
        self.open()
        main = self.driver.find_element(By.ID, "Thf1_f")
        self.assertIn("Atemgasgemischen", main.text)
        # One file: nothing was loaded besides it.
        self.assertEqual(self.driver.execute_script(
            "return performance.getEntriesByType('resource').map(e => e.name)"), [])
        self.driver.find_element(By.ID, "Gaswahl1").click()
        self.until(lambda: self.driver.find_elements(By.ID, "Tgw1_f"), "gas choice from the menu")
        self.open("Tfp1e_f")  # the fragment opens that window, English whatever the browser
        self.assertEqual(self.value("Tfp1e_f", "Label3"), "final mix:")
        self.open("Tkr1_f")
        self.assertEqual(self.value("Tkr1_f", "Label10"), "Ergebnis:")

    def test_gas_choice_as_marivo_calc_with_density_colours(self):
        self.open("Tgw1_f")
        form = "Tgw1_f"
        self.assertEqual(self.value(form, "T_max_edit"), "50")
        self.retype(form, "T_max_edit", "50")
        self.enter(form, "T_max_edit")
        reply = calc("bestmix", "--lang", "de", "--sep", ",")
        self.assertShown(form, reply)
        self.assertEqual(self.value(form, "endO2_Edit"), "26,5")
        self.assertEqual(self.colour(form, "Dichte_L"), RED)
        self.assertGreater(count_pixels(self.el(form, "Dichte_L").screenshot_as_png, RED), 50)
        # Edited: out of date, grey, until the next Calculate.
        self.retype(form, "T_max_edit", "35")
        self.assertTrue(self.stale(form))
        self.assertEqual(self.colour(form, "endO2_Edit"), GREY)
        self.assertEqual(self.count_red(form), 0)
        self.assertEqual(self.el(form, "endO2_Edit").get_attribute("aria-description"),
                         "veraltet: nach der letzten Berechnung geändert")
        self.retype(form, "Gastemp_Edit", "4")
        self.enter(form, "Gastemp_Edit")
        self.assertFalse(self.stale(form))
        reply = calc("bestmix", "--lang", "de", "--sep", ",", "--max-depth", "35")
        self.assertShown(form, reply)
        self.assertIn("empfohlenen Grenze", reply["extra"]["shown"]["Dichte_L"])
        self.assertEqual(self.colour(form, "Dichte_L"), AMBER)
        self.assertGreater(count_pixels(self.el(form, "Dichte_L").screenshot_as_png, AMBER, 30), 50)
        # Below the recommended limit the line is black again.
        self.retype(form, "T_max_edit", "30")
        self.enter(form, "T_max_edit")
        self.assertShown(form, calc("bestmix", "--lang", "de", "--sep", ",", "--max-depth", "30"))
        self.assertEqual(self.colour(form, "Dichte_L"), (0, 0, 0))

    def count_red(self, form):
        return count_pixels(self.el(form, "Dichte_L").screenshot_as_png, RED, 20)

    def test_error_box_returns_to_the_field(self):
        self.open("Tgw1_f")
        form = "Tgw1_f"
        self.enter(form, "GZ_Edit")
        self.retype(form, "GZ_Edit", "3x")
        self.enter(form, "GZ_Edit")
        box = self.driver.find_element(By.ID, "ErrorBox")
        self.until(lambda: box.get_attribute("open") is not None, "error box")
        reply = calc("bestmix", "--lang", "de", "--sep", ",", "--bottom-time", "3x")
        self.assertEqual(self.driver.find_element(By.ID, "ErrorBoxText").get_attribute("textContent"), reply["error"]["message"])
        self.assertTrue(self.stale(form))
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)  # OK has the focus
        self.until(lambda: box.get_attribute("open") is None, "error box closed")
        focused = self.driver.switch_to.active_element
        self.assertEqual(focused.get_attribute("id"), "GZ_Edit")
        self.assertEqual(self.driver.execute_script(
            "const e = document.activeElement; return e.selectionEnd - e.selectionStart"), 2)

    def test_fill_plan_classic_heliair_accurate_and_message(self):
        self.open("Tfp1_f")
        form = "Tfp1_f"
        self.enter(form, "Edit1")
        self.assertShown(form, calc("fillplan", "--lang", "de", "--sep", ","))
        # The analyser line under the schedule, worked by hand in the core's tests for 40/60/0.
        self.assertEqual(self.value(form, "Analyse_L"), "Analysator: nach O2 96,9 % O2; am Ende 40,0 % O2")
        # Heliair: the target fields empty; one share is completed and written back.
        self.el(form, "RadioButton2").click()
        self.assertEqual(self.value(form, "Edit1"), "")
        self.assertNotEqual(self.value(form, "Label34"), "")
        self.retype(form, "Edit3", "30")
        self.enter(form, "Edit3")
        self.assertShown(form, calc("fillplan", "--lang", "de", "--sep", ",", "--heliair", "--target-he", "30"))
        # The accurate plan with its temperatures.
        self.el(form, "RadioButton1").click()
        self.el(form, "CheckBox2").click()
        self.assertTrue(self.el(form, "Edit15").is_enabled())
        self.retype(form, "Edit15", "35")
        self.enter(form, "Edit15")
        self.assertShown(form, calc("fillplan", "--lang", "de", "--sep", ",", "--model", "gerg",
                                    "--fill-temperature", "35", "--target-o2", self.value(form, "Edit1"),
                                    "--target-n2", self.value(form, "Edit2"), "--target-he", self.value(form, "Edit3")))
        self.assertFalse(self.stale(form))
        self.assertRegex(self.value(form, "Analyse_L"),
                         r"^Analysator: nach O2 \d+,\d % O2; nach He \d+,\d % O2, \d+,\d % He; "
                         r"am Ende \d+,\d % O2, \d+,\d % He$")
        # A target that does not add up: the red message, the results out of date.
        self.retype(form, "Edit1", "90")
        self.enter(form, "Edit1")
        self.assertNotEqual(self.value(form, "Label33"), "")
        self.assertEqual(self.colour(form, "Label33"), RED)
        self.assertGreater(count_pixels(self.el(form, "Label33").screenshot_as_png, RED), 50)
        self.assertTrue(self.stale(form))
        self.assertEqual(self.value(form, "Analyse_L"), "")

    def test_correction_with_warning(self):
        self.open("Tkr1_f")
        form = "Tkr1_f"
        self.retype(form, "Edit4", "20")
        self.enter(form, "Edit4")
        reply = calc("correction", "--lang", "de", "--sep", ",", "--desired-o2", "20")
        self.assertTrue(reply["warnings"])
        self.assertShown(form, reply)
        self.assertEqual(self.colour(form, "WarnungL"), RED)

    def test_buttons_hand_the_mix_to_the_mix_check(self):
        check = lambda *args: calc("check", "--lang", "de", "--sep", ",", *args)
        # The fill plan offers its target mix once there is a plan for it.
        self.open("Tfp1_f")
        form = "Tfp1_f"
        self.assertFalse(self.el(form, "Mix_Button").is_displayed())
        self.retype(form, "Edit1", "21")
        self.retype(form, "Edit2", "44")
        self.retype(form, "Edit3", "35")
        self.enter(form, "Edit3")
        button = self.el(form, "Mix_Button")
        self.assertEqual(button.text, "Zielgemisch prüfen")
        button.click()
        self.until(lambda: self.driver.find_elements(By.ID, "Tmc1_f"), "mix check from the fill plan")
        self.until(lambda: self.value("Tmc1_f", "Name_Edit") != "", "the handed mix checked")
        self.assertEqual((self.value("Tmc1_f", "O2_Edit"), self.value("Tmc1_f", "He_Edit")), ("21", "35"))
        self.assertShown("Tmc1_f", check("--o2", "21", "--he", "35"))
        self.assertFalse(self.stale("Tmc1_f"))
        # A target that does not add up has no plan, and no mix to check.
        self.driver.back()
        self.until(lambda: self.driver.find_elements(By.ID, form), "back to the fill plan")
        self.retype(form, "Edit1", "90")
        self.enter(form, "Edit1")
        self.assertFalse(self.el(form, "Mix_Button").is_displayed())
        # The mix correction hands over the desired nitrox: no helium.
        self.open("Tkr1_f")
        self.retype("Tkr1_f", "Edit4", "28")
        self.el("Tkr1_f", "Gewuenscht_Button").click()
        self.until(lambda: self.driver.find_elements(By.ID, "Tmc1_f"), "mix check from the correction")
        self.until(lambda: self.value("Tmc1_f", "O2_Edit") == "28", "the desired mix handed over")
        self.assertShown("Tmc1_f", check("--o2", "28", "--he", "0"))
        self.assertEqual(self.value("Tmc1_f", "Name_Edit"), "EAN28")

    def test_mix_check_as_marivo_calc(self):
        self.open()
        self.assertEqual(self.driver.find_element(By.ID, "nav-mixcheck").text, "Mixprüfung")
        self.driver.find_element(By.ID, "Mixpruefung1").click()
        self.until(lambda: self.driver.find_elements(By.ID, "Tmc1_f"), "mix check from the menu")
        form = "Tmc1_f"
        check = lambda *args: calc("check", "--lang", "de", "--sep", ",", *args)
        # N2, the rest, follows the shares while they are typed.
        self.assertEqual(self.value(form, "N2_Edit"), "68,0")
        self.retype(form, "He_Edit", "12,5")
        self.assertEqual(self.value(form, "N2_Edit"), "55,5")
        self.retype(form, "He_Edit", "0")
        # The defaults, EAN32 at 1,4 over 1,013 bar: 33,6 m, 5,6 g/l amber.
        self.enter(form, "He_Edit")
        self.assertShown(form, check())
        self.assertEqual(self.value(form, "MOD_Edit"), "33,6 m")
        self.assertEqual(self.colour(form, "Dichte_Edit"), AMBER)
        self.assertGreater(count_pixels(self.el(form, "Dichte_Edit").screenshot_as_png, AMBER, 30), 50)
        # An edit makes every result grey until the next check; air at 1,4 is far too dense.
        self.retype(form, "O2_Edit", "21")
        self.assertTrue(self.stale(form))
        self.assertEqual(self.colour(form, "MOD_Edit"), GREY)
        self.assertEqual(self.colour(form, "Dichte_Edit"), GREY)
        self.assertEqual(self.el(form, "MOD_Edit").get_attribute("aria-description"),
                         "veraltet: nach der letzten Berechnung geändert")
        self.enter(form, "O2_Edit")
        self.assertFalse(self.stale(form))
        self.assertShown(form, check("--o2", "21"))
        self.assertEqual(self.value(form, "Name_Edit"), "Luft")
        self.assertEqual(self.colour(form, "Dichte_Edit"), RED)
        self.assertGreater(count_pixels(self.el(form, "Dichte_Edit").screenshot_as_png, RED, 20), 50)
        # Oxygen not narcotic: the box alone makes the results out of date.
        self.el(form, "O2narkChB").send_keys(Keys.SPACE)
        self.assertTrue(self.stale(form))
        self.enter(form, "p_baro_CB")
        self.assertShown(form, check("--o2", "21", "--o2-narcotic", "no"))
        self.el(form, "O2narkChB").send_keys(Keys.SPACE)
        # Trimix 10/70: hypoxic, down to 5,9 m.
        self.retype(form, "O2_Edit", "10")
        self.retype(form, "He_Edit", "70")
        self.enter(form, "He_Edit")
        self.assertShown(form, check("--o2", "10", "--he", "70"))
        self.assertEqual(self.value(form, "MinTiefe_Edit"), "5,9 m")
        # No oxygen: the warning in red, no limits.
        self.retype(form, "O2_Edit", "0")
        self.enter(form, "O2_Edit")
        reply = check("--o2", "0", "--he", "70")
        self.assertEqual(len(reply["warnings"]), 1)
        self.assertShown(form, reply)
        self.assertEqual(self.value(form, "MOD_Edit"), "–")
        self.assertEqual(self.colour(form, "Dichte_Edit"), (0, 0, 0))  # no density: no colour
        self.assertEqual(self.colour(form, "WarnungL"), RED)
        self.assertGreater(count_pixels(self.el(form, "WarnungL").screenshot_as_png, RED, 20), 50)
        # A temperature outside the density engine: the error box, back to that field.
        self.retype(form, "O2_Edit", "32")
        self.retype(form, "He_Edit", "0")
        self.retype(form, "Gastemp_Edit", "70")
        self.enter(form, "O2_Edit")
        box = self.driver.find_element(By.ID, "ErrorBox")
        self.until(lambda: box.get_attribute("open") is not None, "error box")
        reply = check("--o2", "32", "--he", "0", "--temperature", "70")
        self.assertEqual(reply["error"]["field"], "Gastemp_Edit")
        self.assertEqual(self.value("ErrorBox", "ErrorBoxText"), reply["error"]["message"])
        self.assertTrue(self.stale(form))
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        self.until(lambda: box.get_attribute("open") is None, "error box closed")
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "Gastemp_Edit")
        # The switch keeps the calculator: its English twin.
        self.driver.find_element(By.ID, "language").click()
        self.until(lambda: self.driver.find_elements(By.ID, "Tmc1e_f"), "English twin")
        self.assertEqual(self.value("Tmc1e_f", "MinTiefe_L"), "minimum depth at min. pO2")

    def test_language_switch(self):
        self.open("Tgw1_f")
        self.driver.find_element(By.ID, "language").click()
        self.until(lambda: self.driver.find_elements(By.ID, "Tgw1e_f"), "English twin")
        self.assertEqual(self.value("Tgw1e_f", "Label2"), "max. depth")
        self.assertEqual(self.driver.execute_script("return location.hash"), "#Tgw1e_f")


class EnglishPage(PageCase):
    """English browser: English windows, the decimal point; comma defaults then need retyping."""
    LANG = "en-US"
    SEP = "."

    def test_main_view_in_english(self):
        self.open()
        self.assertIn("technical diving", self.driver.find_element(By.ID, "Thf1_f").text)
        self.driver.find_element(By.ID, "Mixkorrektur1").click()
        self.until(lambda: self.driver.find_elements(By.ID, "Tkr1e_f"), "English correction")

    def test_point_separator(self):
        self.open("Tgw1e_f")
        form = "Tgw1e_f"
        for control, text in (("pO2max_CB", "1.6"), ("pO2min_CB", "0.16"), ("p_baro_CB", "1.000")):
            self.retype(form, control, text)
        self.enter(form, "p_baro_CB")
        reply = calc("bestmix", "--lang", "en", "--sep", ".", "--po2-max", "1.6", "--po2-min", "0.16",
                     "--air-pressure", "1.000")
        self.assertShown(form, reply)
        self.assertEqual(self.value(form, "endO2_Edit"), "26.5")
        self.open("Tkr1e_f")
        self.retype("Tkr1e_f", "Edit1", "20.8")
        self.enter("Tkr1e_f", "Edit1")
        self.assertShown("Tkr1e_f", calc("correction", "--lang", "en", "--sep", ".", "--nitrox-o2", "20.8"))

    def test_mix_check_with_a_point(self):
        self.open("Tmc1e_f")
        form = "Tmc1e_f"
        self.assertEqual(self.value(form, "N2_Edit"), "68.0")
        limits = (("pO2max_CB", "1.4"), ("pO2min_CB", "0.16"), ("p_baro_CB", "1.013"))
        for control, text in limits + (("O2_Edit", "10"), ("He_Edit", "70")):
            self.retype(form, control, text)
        self.assertEqual(self.value(form, "N2_Edit"), "20.0")
        self.enter(form, "He_Edit")
        self.assertShown(form, calc("check", "--lang", "en", "--sep", ".", "--o2", "10", "--he", "70",
                                    "--po2-max", "1.4", "--po2-min", "0.16", "--air-pressure", "1.013"))
        self.assertEqual(self.value(form, "Name_Edit"), "Trimix 10/70")
        self.assertEqual(self.value(form, "MinTiefe_Edit"), "5.9 m")
        self.retype(form, "O2_Edit", "32")
        self.retype(form, "He_Edit", "0")
        self.enter(form, "O2_Edit")
        self.assertEqual(self.value(form, "MOD_Edit"), "33.6 m")
        self.assertEqual(self.value(form, "Dichte_Edit"), "5.6 g/l – above the recommended limit of 5.2 g/l")
        self.assertEqual(self.colour(form, "Dichte_Edit"), AMBER)


class PhonePage(PageCase):
    """360 x 740: only vertical scrolling, no overlaps, readable labels, fields to tap."""
    LANG = "de-DE"

    @classmethod
    def setUpClass(cls):
        cls.driver = browser(cls.LANG)
        cls.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                   {"width": 360, "height": 740, "deviceScaleFactor": 1, "mobile": True})

    CHECK = r"""
    const form = document.getElementById(arguments[0]);
    const problems = [];
    const doc = document.scrollingElement;
    if (doc.scrollWidth > doc.clientWidth) problems.push("scrolls sideways: " + doc.scrollWidth);
    const boxes = [];
    for (const e of form.querySelectorAll("label, legend, p, h1, h2, span, input, button")) {
      const r = e.getBoundingClientRect();
      if (r.width === 0 || r.height === 0) continue;
      const s = getComputedStyle(e);
      if (r.right > doc.clientWidth + 0.5 || r.left < -0.5) problems.push(e.id + " outside the width");
      if (["LABEL", "LEGEND", "SPAN", "P"].includes(e.tagName) && e.textContent.trim() && parseFloat(s.fontSize) < 14)
        problems.push(e.id + " font " + s.fontSize);
      if (e.tagName === "INPUT" && e.type !== "checkbox" && e.type !== "radio") {
        if (r.height < 44) problems.push(e.id + " height " + r.height);
        if (!e.readOnly && e.inputMode !== "decimal") problems.push(e.id + " no decimal keyboard");
      }
      if (e.tagName === "INPUT" || e.tagName === "BUTTON" || (e.children.length === 0 && e.textContent.trim()))
        boxes.push([e, r]);
    }
    for (let i = 0; i < boxes.length; ++i)
      for (let j = i + 1; j < boxes.length; ++j) {
        const [a, p] = boxes[i], [b, q] = boxes[j];
        if (a.contains(b) || b.contains(a)) continue;
        const w = Math.min(p.right, q.right) - Math.max(p.left, q.left);
        const h = Math.min(p.bottom, q.bottom) - Math.max(p.top, q.top);
        if (w > 1 && h > 1) problems.push((a.id || a.tagName) + " overlaps " + (b.id || b.tagName));
      }
    return problems;
    """

    def test_every_window_fits(self):
        for form in ("Thf1_f", "Tgw1_f", "Tfp1_f", "Tkr1_f", "Tmc1_f", "Tgw1e_f", "Tfp1e_f", "Tkr1e_f",
                     "Tmc1e_f"):
            self.open(form)
            if form != "Thf1_f":
                # With results and warnings shown, as after a Calculate.
                first = self.driver.find_element(By.CSS_SELECTOR, f"#{form} input:not(.out)")
                first.send_keys(Keys.ENTER)
                self.until(lambda: self.driver.find_element(By.ID, "ErrorBox").get_attribute("open") is None,
                           "no error box")
            problems = self.driver.execute_script(self.CHECK, form)
            self.assertEqual(problems, [], form)


class HostedSite(PageCase):
    """site/ served over HTTP: the manifest and icons load, the service worker keeps the page,
    and with the server gone the page still opens and calculates."""

    def test_installs_and_works_offline(self):
        import http.server
        import threading
        site = os.path.join(os.path.dirname(PAGE), "site")
        class Quiet(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass
        handler = lambda *a, **k: Quiet(*a, directory=site, **k)
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        url = f"http://127.0.0.1:{server.server_address[1]}/index.html#Tkr1_f"
        try:
            self.driver.get(url)
            self.until(lambda: self.driver.execute_script("return document.body.dataset.ready") == "true",
                       "page ready")
            self.driver.execute_script("navigator.serviceWorker.ready.then(() => window.__swReady = true)")
            self.until(lambda: self.driver.execute_script("return window.__swReady === true"),
                       "service worker active, the page in its cache")
            manifest = self.driver.execute_script(
                "return fetch('manifest.webmanifest').then(r => r.json())")
            self.assertEqual(manifest["name"], "Marivo")
            for icon in manifest["icons"]:
                status = self.driver.execute_script(
                    "return fetch(arguments[0]).then(r => r.status)", icon["src"])
                self.assertEqual(status, 200, icon["src"])
        finally:
            server.shutdown()
            server.server_close()
        self.driver.get("about:blank")
        self.driver.get(url)
        self.until(lambda: self.driver.execute_script("return document.body.dataset.ready") == "true",
                   "page ready offline")
        self.enter("Tkr1_f", "Edit1")
        self.assertShown("Tkr1_f", calc("correction", "--lang", "de", "--sep", ","))


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
