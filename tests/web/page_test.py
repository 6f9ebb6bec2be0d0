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
from selenium.webdriver.support.ui import Select, WebDriverWait

PAGE = os.path.abspath(sys.argv[1])
CALC = os.path.abspath(sys.argv[2])
TIMEOUT = float(os.environ.get("WEB_TIMEOUT", "30"))
RED, AMBER, GREY = (176, 0, 0), (128, 64, 0), (138, 138, 138)
PAGE_BACKGROUND = (212, 208, 200)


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


def contrast(a, b):
    """WCAG 2 contrast ratio of two sRGB colours."""
    def luminance(c):
        lin = [v / 255 / 12.92 if v / 255 <= 0.04045 else ((v / 255 + 0.055) / 1.055) ** 2.4 for v in c]
        return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]
    light, dark = sorted((luminance(a), luminance(b)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def browser(lang, width=1200, height=1000, extra=()):
    options = webdriver.ChromeOptions()
    for arg in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                f"--lang={lang}", f"--window-size={width},{height}",
                "--force-device-scale-factor=1", "--allow-file-access-from-files", *extra):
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

    def ax(self, form, control):
        """What a screen reader is told of a control: role, name, description and states."""
        doc = self.driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})
        node = self.driver.execute_cdp_cmd("DOM.querySelector", {"nodeId": doc["root"]["nodeId"],
                                                                 "selector": f"#{form} #{control}"})
        tree = self.driver.execute_cdp_cmd("Accessibility.getPartialAXTree",
                                           {"nodeId": node["nodeId"], "fetchRelatives": False})
        n = tree["nodes"][0]
        info = {"role": n["role"]["value"], "name": n.get("name", {}).get("value", ""),
                "description": n.get("description", {}).get("value", "")}
        info.update({p["name"]: p["value"].get("value") for p in n.get("properties", [])})
        return info

    def error_box(self):
        box = self.driver.find_element(By.ID, "ErrorBox")
        self.until(lambda: box.get_attribute("open") is not None, "error box")
        return self.driver.find_element(By.ID, "ErrorBoxText").get_attribute("textContent")

    def close_error_box(self):
        box = self.driver.find_element(By.ID, "ErrorBox")
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)  # OK has the focus
        self.until(lambda: box.get_attribute("open") is None, "error box closed")

    def address(self):
        return self.driver.execute_script("return location.hash")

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
                         "empfohlenes Gemisch; veraltet: nach der letzten Berechnung geändert")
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
        # The plan it stood for stays on screen, out of date, with its analyser line.
        self.assertTrue(self.stale(form))
        self.assertRegex(self.value(form, "Analyse_L"),
                         r"^Analysator: nach O2 \d+,\d % O2; nach He \d+,\d % O2, \d+,\d % He; "
                         r"am Ende \d+,\d % O2, \d+,\d % He$")
        self.assertEqual(self.colour(form, "Analyse_L"), GREY)

    def test_fill_plan_in_imperial_units(self):
        """Psi, cubic feet and the working pressure of a rated cylinder, as marivo-calc has them;
        metric pages leave the working pressure out."""
        self.open("Tfp1_f")
        self.assertFalse(self.el("Tfp1_f", "Arbeitsdruck_Edit").is_displayed())
        self.open("Tfp1e_f&units=imperial")
        form = "Tfp1e_f"
        self.assertEqual(self.value(form, "Label8"), "psi")
        self.assertTrue(self.el(form, "Arbeitsdruck_Edit").is_displayed())
        self.assertEqual(self.value(form, "ComboBox3"), "77,4")
        self.assertEqual(self.value(form, "Arbeitsdruck_Edit"), "3000")
        self.enter(form, "Edit1")
        reply = calc("fillplan", "--lang", "en", "--sep", ",", "--units", "imperial")
        self.assertShown(form, reply)
        self.assertEqual(self.value(form, "Edit7"), "745")
        self.assertEqual(self.value(form, "Wasser_L"), "tank 77,4 cu ft at 3000 psi = 11,1 liters water volume")
        # Switched back to metric: the rated capacity becomes its water volume again, the working
        # pressure leaves, and the plan answers its entries no longer.
        Select(self.driver.find_element(By.ID, "units")).select_by_value("metric")
        self.until(lambda: self.value(form, "Label8") == "bar", "bar again")
        self.assertEqual(self.value(form, "ComboBox3"), "11,1")
        self.assertFalse(self.el(form, "Arbeitsdruck_Edit").is_displayed())
        self.assertTrue(self.stale(form))
        Select(self.driver.find_element(By.ID, "units")).select_by_value("imperial")
        self.until(lambda: self.value(form, "Label8") == "psi", "psi again")
        self.assertTrue(self.el(form, "Arbeitsdruck_Edit").is_displayed())
        self.assertEqual(self.value(form, "Arbeitsdruck_Edit"), "3000")

    def test_correction_with_warning(self):
        self.open("Tkr1_f")
        form = "Tkr1_f"
        self.retype(form, "Edit4", "20")
        self.enter(form, "Edit4")
        reply = calc("correction", "--lang", "de", "--sep", ",", "--desired-o2", "20")
        self.assertTrue(reply["warnings"])
        self.assertShown(form, reply)
        self.assertEqual(self.colour(form, "WarnungL"), RED)

    def test_correction_helium_and_resulting_mix(self):
        """The analysed helium typed into its own field: the mix the correction leaves, a text
        that is no number with no error box, and the two mixes handed to the mix check."""
        form = "Tkr1_f"
        self.open(form)
        self.assertEqual(self.value(form, "HeGemessen_L"), "%  He gemessen")
        self.assertEqual(self.value(form, "HeGemessen_Edit"), "")
        self.el(form, "RadioButton2").click()
        self.retype(form, "Edit3", "19")
        self.retype(form, "Edit4", "18")
        self.retype(form, "HeGemessen_Edit", "45")
        self.enter(form, "HeGemessen_Edit")
        args = ("correction", "--lang", "de", "--sep", ",", "--mode", "trimix", "--measured-o2", "19",
                "--desired-o2", "18")
        self.assertShown(form, calc(*args, "--measured-he", "45"))
        self.assertEqual(self.value(form, "Gemisch_L"), "ergibt Gemisch: 18,0 % O2, 47,8 % He")
        self.assertFalse(self.stale(form))
        self.retype(form, "HeGemessen_Edit", "4x")
        self.assertTrue(self.stale(form))
        self.assertEqual(self.colour(form, "Gemisch_L"), GREY)
        self.enter(form, "HeGemessen_Edit")
        self.assertIsNone(self.driver.find_element(By.ID, "ErrorBox").get_attribute("open"))
        reply = calc(*args, "--measured-he", "4x")
        self.assertIsNone(reply["error"])
        self.assertShown(form, reply)
        self.assertEqual(self.value(form, "Edit5"), "10,6")
        self.assertFalse(self.stale(form))
        # The measured mix as analysed, the desired one as the correction leaves it.
        check = lambda *a: calc("check", "--lang", "de", "--sep", ",", *a)
        self.retype(form, "HeGemessen_Edit", "45")
        self.el(form, "Gemessen_Button").click()
        self.until(lambda: self.driver.find_elements(By.ID, "Tmc1_f"), "mix check from the correction")
        self.until(lambda: self.value("Tmc1_f", "O2_Edit") == "19", "the measured mix handed over")
        self.assertEqual(self.value("Tmc1_f", "He_Edit"), "45")
        self.assertShown("Tmc1_f", check("--o2", "19", "--he", "45"))
        self.driver.back()
        self.until(lambda: self.driver.find_elements(By.ID, form), "back to the correction")
        self.el(form, "Gewuenscht_Button").click()
        self.until(lambda: self.driver.find_elements(By.ID, "Tmc1_f"), "mix check again")
        self.until(lambda: self.value("Tmc1_f", "O2_Edit") == "18", "the resulting mix handed over")
        self.assertEqual(self.value("Tmc1_f", "He_Edit"), "47,8")
        self.assertShown("Tmc1_f", check("--o2", "18", "--he", "47,8"))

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
        # A temperature outside the density engine: the depths stand, and the density fields
        # say why they give no figure.
        self.retype(form, "O2_Edit", "32")
        self.retype(form, "He_Edit", "0")
        self.retype(form, "Gastemp_Edit", "70")
        self.enter(form, "O2_Edit")
        reply = check("--o2", "32", "--he", "0", "--temperature", "70")
        self.assertIsNone(reply["error"])
        self.assertShown(form, reply)
        self.assertEqual(self.value(form, "MOD_Edit"), "33,6 m")
        self.assertEqual(self.value(form, "Dichte_Edit"), reply["shown"]["Dichte_Edit"])
        self.assertIn("60", self.value(form, "Dichte_Edit"))
        self.assertFalse(self.stale(form))
        self.assertIsNone(self.driver.find_element(By.ID, "ErrorBox").get_attribute("open"))
        # The switch keeps the calculator: its English twin.
        self.driver.find_element(By.ID, "language").click()
        self.until(lambda: self.driver.find_elements(By.ID, "Tmc1e_f"), "English twin")
        self.assertEqual(self.value("Tmc1e_f", "MinTiefe_L"), "minimum depth at min. pO2")

    def test_blending_station_as_marivo_calc(self):
        """The shop's banks the station opens with, planned as marivo-calc plans them; the final
        mix handed to the mix check."""
        self.open()
        link = self.driver.find_element(By.ID, "nav-blend")
        self.assertEqual(link.text, "Mischstation")
        self.driver.find_element(By.ID, "Mischstation1").click()
        self.until(lambda: self.driver.find_elements(By.ID, "Tbs1_f"), "blending station from the menu")
        form = "Tbs1_f"
        self.assertEqual(self.value(form, "Titel_L"), "Mischstation")
        self.assertFalse(self.el(form, "Mix_Button").is_displayed())
        self.enter(form, "Volume_Edit")
        reply = calc("blend", "--lang", "de", "--sep", ",")
        self.assertShown(form, reply)
        self.assertEqual(self.value(form, "Schritt1_Quelle"), "Quelle 2 (O2)")
        self.assertEqual(self.value(form, "MOD_C"), "MOD bei pO2 1,4 bar")
        self.assertFalse(self.stale(form))
        # Leftover trimix in row 5, boosted: typed in, and the plan changes as marivo-calc's.
        self.retype(form, "Quelle5_O2", "18")
        self.retype(form, "Quelle5_He", "45")
        self.retype(form, "Quelle5_Druck", "100")
        self.retype(form, "Quelle5_Volumen", "50")
        self.assertTrue(self.stale(form))
        self.enter(form, "Quelle5_Volumen")
        default_sources = ("o2=100;pressure=180;volume=50;price=8", "o2=100;pressure=120;volume=50;price=8",
                           "o2=0;he=100;pressure=200;volume=200;price=40", "o2=21;maximum=300;price=1,5",
                           "o2=18;he=45;pressure=100;volume=50")
        reply = calc("blend", "--lang", "de", "--sep", ",",
                     *[a for src in default_sources for a in ("--source", src)])
        self.assertShown(form, reply)
        # The oxygen bank boosted, clicked: refused with the answer, no mix to hand over.
        self.el(form, "Quelle1_Booster").click()
        self.enter(form, "Volume_Edit")
        self.assertNotEqual(self.value(form, "Antwort_L"), "")
        self.assertEqual(self.value(form, "Schritt1_Quelle"), "")
        self.assertFalse(self.el(form, "Mix_Button").is_displayed())
        self.el(form, "Quelle1_Booster").click()
        self.enter(form, "Volume_Edit")
        self.assertEqual(self.value(form, "Antwort_L"), "")
        button = self.el(form, "Mix_Button")
        self.assertEqual(button.text, "Zur Mixprüfung")
        button.click()
        self.until(lambda: self.driver.find_elements(By.ID, "Tmc1_f"), "mix check from the station")
        self.until(lambda: self.value("Tmc1_f", "Name_Edit") != "", "the final mix checked")
        o2, he = self.value("Tmc1_f", "O2_Edit"), self.value("Tmc1_f", "He_Edit")
        self.assertIn(f"{o2} % O2, {he} % He", reply["shown"]["Endmix_L"])
        self.assertShown("Tmc1_f", calc("check", "--lang", "de", "--sep", ",", "--o2", o2, "--he", he))

    def test_blending_station_field_that_is_no_number(self):
        self.open("Tbs1_f")
        form = "Tbs1_f"
        self.retype(form, "Quelle2_Druck", "12O")
        self.enter(form, "Quelle2_Druck")
        reply = calc("blend", "--lang", "de", "--sep", ",", "--source", "o2=100;pressure=180;volume=50;price=8",
                     "--source", "o2=100;pressure=12O;volume=50;price=8")
        self.assertEqual(self.error_box(), reply["error"]["message"])
        self.close_error_box()
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "Quelle2_Druck")
        self.assertEqual(self.driver.execute_script(
            "const e = document.activeElement; return e.selectionEnd - e.selectionStart"), 3)

    def test_blending_station_in_imperial_units(self):
        """Psi, cu ft of water for a bank, prices per 100 cu ft, as marivo-calc has them; switched
        back, the entries are metric again and the plan out of date."""
        self.open("Tbs1e_f&units=imperial")
        form = "Tbs1e_f"
        self.assertEqual(self.value(form, "Volume_L"), "Rated capacity (cu ft)")
        self.assertEqual(self.value(form, "Volumen_H"), "Water capacity\n(cu ft)")
        self.assertEqual(self.value(form, "Preis_H"), "Price per\n100 cu ft")
        self.enter(form, "Volume_Edit")
        self.assertShown(form, calc("blend", "--lang", "en", "--sep", ",", "--units", "imperial"))
        self.assertIn("psi", self.value(form, "Schritt1_FuellenBis"))
        price = self.value(form, "Quelle3_Preis")
        Select(self.driver.find_element(By.ID, "units")).select_by_value("metric")
        self.until(lambda: self.value(form, "TargetPressure_L") == "Target pressure (bar)", "bar again")
        self.assertTrue(self.stale(form))
        self.assertNotEqual(self.value(form, "Quelle3_Preis"), price)
        self.assertEqual(self.value(form, "Volumen_H"), "Water volume\n(l)")

    def test_language_switch(self):
        self.open("Tgw1_f")
        self.driver.find_element(By.ID, "language").click()
        self.until(lambda: self.driver.find_elements(By.ID, "Tgw1e_f"), "English twin")
        self.assertEqual(self.value("Tgw1e_f", "Label2"), "max. depth")
        self.assertEqual(self.driver.execute_script("return location.hash"), "#Tgw1e_f")

    def test_failure_of_no_field_shows_the_error_box(self):
        # A value no rule allows, and floating-point faults: the box the windows show, back to
        # where Calculate was pressed, the old results out of date.
        cases = (
            ("Tgw1_f", (("Cns_maxCB", "-1"),), ("bestmix", "--max-cns", "-1")),
            ("Tfp1_f", (("ComboBox3", "1E4930"),), ("fillplan", "--volume", "1E4930")),
            ("Tkr1_f", (("Edit1", "30"), ("Edit3", "30"), ("Edit4", "25")),
             ("correction", "--nitrox-o2", "30", "--measured-o2", "30", "--desired-o2", "25")),
            ("Tmc1_f", (("pO2max_CB", "1E4930"),), ("check", "--po2-max", "1E4930")),
        )
        for form, typed, args in cases:
            with self.subTest(form=form):
                reply = calc(*args, "--lang", "de", "--sep", ",")
                self.assertEqual(reply["error"].get("field", ""), "", args)
                self.open(form)
                last = typed[-1][0]
                self.enter(form, last)  # defaults: an answer to be out of date
                for control, text in typed:
                    self.retype(form, control, text)
                self.enter(form, last)
                self.assertEqual(self.error_box(), reply["error"]["message"])
                self.assertTrue(self.stale(form))
                self.close_error_box()
                self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), last)
        self.assertIn("Gleitkomma", calc(*cases[2][2], "--lang", "de", "--sep", ",")["error"]["message"])

    def test_typing_back_makes_the_results_current(self):
        self.open("Tgw1_f")
        form = "Tgw1_f"
        self.enter(form, "T_max_edit")
        self.retype(form, "T_max_edit", "35")
        self.assertTrue(self.stale(form))
        self.assertEqual(self.colour(form, "endO2_Edit"), GREY)
        self.retype(form, "T_max_edit", "50")
        self.assertFalse(self.stale(form))
        self.assertEqual(self.colour(form, "endO2_Edit"), (0, 0, 0))
        self.assertEqual(self.colour(form, "Dichte_L"), RED)
        self.assertNotIn("veraltet", self.ax(form, "endO2_Edit")["description"])
        # A check box toggled twice is back where it was.
        box = self.el(form, "HeliAIrChB")
        box.send_keys(Keys.SPACE)
        self.assertTrue(self.stale(form))
        box.send_keys(Keys.SPACE)
        self.assertFalse(self.stale(form))
        # After a failure nothing typed makes the old results current.
        self.retype(form, "GZ_Edit", "3x")
        self.enter(form, "GZ_Edit")
        self.error_box()
        self.close_error_box()
        self.retype(form, "GZ_Edit", "30")
        self.assertTrue(self.stale(form))

    def test_fill_plan_message_instead_of_an_answer(self):
        self.open("Tfp1_f")
        form = "Tfp1_f"
        # A fresh page has answered nothing: nothing of it is out of date.
        self.retype(form, "Edit1", "90")
        self.enter(form, "Edit1")
        self.assertNotEqual(self.value(form, "Label33"), "")
        self.assertFalse(self.stale(form))
        self.assertEqual(self.colour(form, "Edit11"), (0, 0, 0))
        # A plan, then a target that does not add up: the plan stays, greyed, with its analyser
        # line; the nitrox share it repeats from a current entry is not out of date.
        for control, text in (("Edit1", "21"), ("Edit2", "44"), ("Edit3", "35"), ("Edit10", "32")):
            self.retype(form, control, text)
        self.enter(form, "Edit1")
        analysed = self.value(form, "Analyse_L")
        self.assertNotEqual(analysed, "")
        self.assertEqual(self.value(form, "Edit11"), "32,0")
        self.retype(form, "Edit1", "90")
        self.enter(form, "Edit1")
        self.assertTrue(self.stale(form))
        self.assertEqual(self.value(form, "Analyse_L"), analysed)
        self.assertEqual(self.colour(form, "Analyse_L"), GREY)
        self.assertEqual(self.colour(form, "Edit7"), GREY)
        self.assertEqual(self.colour(form, "Edit11"), (0, 0, 0))
        self.retype(form, "Edit10", "36")
        self.assertEqual(self.colour(form, "Edit11"), GREY)

    def test_mix_check_density_greys_when_out_of_date(self):
        self.open("Tmc1_f")
        form = "Tmc1_f"
        self.retype(form, "O2_Edit", "21")
        self.enter(form, "O2_Edit")
        self.assertEqual(self.colour(form, "Dichte_Edit"), RED)
        for change in (lambda: self.retype(form, "O2_Edit", "22"),
                       lambda: self.el(form, "O2narkChB").send_keys(Keys.SPACE)):
            change()
            self.assertTrue(self.stale(form))
            self.assertEqual(self.colour(form, "Dichte_Edit"), GREY)
            self.assertEqual(count_pixels(self.el(form, "Dichte_Edit").screenshot_as_png, RED, 30), 0)
            self.assertIn("veraltet", self.ax(form, "Dichte_Edit")["description"])
            self.retype(form, "O2_Edit", "21")
            self.el(form, "O2narkChB").click() if not self.el(form, "O2narkChB").is_selected() else None
            self.enter(form, "O2_Edit")

    def test_separator_switch_kept_in_the_address(self):
        # A bookmark with a separator and a setting of a later page: both kept.
        self.open("Tgw1e_f&sep=.&later=1")
        form = "Tgw1e_f"
        choice = self.driver.find_element(By.ID, "separator")
        self.assertEqual(choice.get_attribute("value"), ".")
        self.assertEqual(self.ax("Tgw1e_f", "T_max_edit")["name"], "max. depth")
        for control, text in (("pO2max_CB", "1.6"), ("pO2min_CB", "0.16"), ("p_baro_CB", "1.000")):
            self.retype(form, control, text)
        self.enter(form, "p_baro_CB")
        self.assertShown(form, calc("bestmix", "--lang", "en", "--sep", ".", "--po2-max", "1.6",
                                    "--po2-min", "0.16", "--air-pressure", "1.000"))
        self.assertEqual(self.value(form, "endO2_Edit"), "26.5")
        # Every way to another window keeps the settings.
        self.assertEqual(self.driver.find_element(By.ID, "nav-fillplan").get_attribute("href").split("#")[1],
                         "Tfp1e_f&sep=.&later=1")
        self.driver.find_element(By.ID, "language").click()
        self.until(lambda: self.driver.find_elements(By.ID, "Tgw1_f"), "German twin")
        self.assertEqual(self.address(), "#Tgw1_f&sep=.&later=1")
        self.el("Tgw1_f", "Button1").click()  # close: the main view
        self.until(lambda: self.address() == "#Thf1_f&sep=.&later=1", "main view, settings kept")
        self.assertTrue(self.driver.find_element(By.ID, "Mixpruefung1").get_attribute("href")
                        .endswith("#Tmc1_f&sep=.&later=1"))
        self.driver.find_element(By.ID, "Mixpruefung1").click()
        self.until(lambda: self.driver.find_elements(By.ID, "Tmc1_f"), "mix check")
        self.assertEqual(self.address(), "#Tmc1_f&sep=.&later=1")
        # Marivo's own texts follow the separator: N2, the rest.
        self.retype("Tmc1_f", "He_Edit", "12.5")
        self.assertEqual(self.value("Tmc1_f", "N2_Edit"), "55.5")
        # Switched back to the comma: the address says so, and the results, read with the point,
        # are out of date.
        for control, text in (("He_Edit", "0"), ("pO2max_CB", "1.4"), ("pO2min_CB", "0.16"), ("p_baro_CB", "1.013")):
            self.retype("Tmc1_f", control, text)
        self.enter("Tmc1_f", "He_Edit")
        self.assertShown("Tmc1_f", calc("check", "--lang", "de", "--sep", ".", "--po2-max", "1.4",
                                        "--po2-min", "0.16", "--air-pressure", "1.013"))
        self.assertFalse(self.stale("Tmc1_f"))
        Select(self.driver.find_element(By.ID, "separator")).select_by_value(",")
        self.until(lambda: self.address() == "#Tmc1_f&later=1&sep=,", "comma in the address")
        self.assertTrue(self.stale("Tmc1_f"))
        self.assertEqual(self.value("Tmc1_f", "N2_Edit"), "68,0")
        # Opened so, the comma defaults calculate.
        self.open("Tmc1_f&later=1&sep=,")
        self.enter("Tmc1_f", "He_Edit")
        self.assertShown("Tmc1_f", calc("check", "--lang", "de", "--sep", ","))
        # Without the setting, the locale's comma.
        self.open("Tgw1_f")
        self.assertEqual(self.driver.find_element(By.ID, "separator").get_attribute("value"), ",")

    def test_units_switch_kept_in_the_address(self):
        self.open("Tkr1e_f")
        form = "Tkr1e_f"
        choice = self.driver.find_element(By.ID, "units")
        self.assertEqual(choice.get_attribute("value"), "metric")
        self.assertEqual(self.value(form, "Label11"), "bar")
        self.enter(form, "Edit2")
        self.assertShown(form, calc("correction", "--lang", "en", "--sep", ","))
        self.assertFalse(self.stale(form))
        # Picked from the list: the entries are converted, the units relabelled, the results
        # out of date.
        Select(choice).select_by_value("imperial")
        self.until(lambda: self.address() == "#Tkr1e_f&units=imperial", "imperial in the address")
        self.assertEqual(self.value(form, "Edit2"), "2901")  # 200 bar are 2900,75 psi
        self.assertEqual(self.value(form, "Edit1"), "20,8")  # a share stays as typed
        self.assertEqual(self.value(form, "Label11"), "psi")
        self.assertEqual(self.value(form, "Label13"), "psi")
        self.assertIn("psi", self.value(form, "Label4"))
        self.assertTrue(self.stale(form))
        # 3000 psi are 206,84 bar: 37,11 bar (538,3 psi) to bleed off, 169,73 bar (2461,7 psi)
        # left, each whole psi toward safety.
        self.retype(form, "Edit2", "3000")
        self.enter(form, "Edit2")
        self.assertShown(form, calc("correction", "--lang", "en", "--sep", ",", "--units", "imperial",
                                    "--fill-pressure", "3000"))
        self.assertEqual((self.value(form, "Edit5"), self.value(form, "Edit6")), ("539", "2461"))
        self.assertFalse(self.stale(form))
        # A window opened later opens in imperial, with Marivo's own defaults in psi.
        self.driver.find_element(By.ID, "language").click()
        self.until(lambda: self.address() == "#Tkr1_f&units=imperial", "German twin, imperial kept")
        self.assertEqual(self.value("Tkr1_f", "Edit2"), "3000")
        self.assertEqual(self.value("Tkr1_f", "Label11"), "psi")
        # A bookmark keeps imperial; the page stores nothing, so without it the page is metric.
        self.open("Tkr1e_f&units=imperial")
        self.assertEqual(self.driver.find_element(By.ID, "units").get_attribute("value"), "imperial")
        self.assertEqual(self.value(form, "Edit2"), "3000")
        self.enter(form, "Edit2")
        self.assertEqual((self.value(form, "Edit5"), self.value(form, "Edit6")), ("539", "2461"))
        Select(self.driver.find_element(By.ID, "units")).select_by_value("metric")
        self.until(lambda: self.address() == "#Tkr1e_f&units=metric", "metric in the address")
        self.assertEqual(self.value(form, "Edit2"), "206,8")
        self.assertEqual(self.value(form, "Label11"), "bar")
        self.assertTrue(self.stale(form))
        self.open("Tkr1e_f")
        self.assertEqual(self.driver.find_element(By.ID, "units").get_attribute("value"), "metric")
        self.assertEqual(self.value(form, "Edit2"), "200")
        # The gas choice converts its depths and temperature as its window does.
        self.open("Tgw1e_f")
        Select(self.driver.find_element(By.ID, "units")).select_by_value("imperial")
        self.until(lambda: self.address() == "#Tgw1e_f&units=imperial", "imperial in the address")
        self.assertEqual(self.value("Tgw1e_f", "T_max_edit"), "164")  # 50 m are 164,04 ft
        self.assertEqual(self.value("Tgw1e_f", "Gastemp_Edit"), "39")  # 4 °C are 39,2 °F
        self.assertEqual(self.value("Tgw1e_f", "pO2max_CB"), "1,6")  # bar in both
        self.assertEqual(self.value("Tgw1e_f", "m"), "ft")
        for unit in ("maxN2Tiefe_unit", "T_min_unit"):
            self.assertEqual(self.value("Tgw1e_f", unit), "ft")
        # The mix check: EAN32 at 1,4 bar over 1,013 bar reaches 33,62 m, 110,3 ft: 110 ft down.
        self.open("Tmc1e_f&units=imperial")
        self.retype("Tmc1e_f", "O2_Edit", "32")
        self.retype("Tmc1e_f", "He_Edit", "0")
        self.enter("Tmc1e_f", "O2_Edit")
        self.assertEqual(self.value("Tmc1e_f", "MOD_Edit"), "110 ft")
        self.assertShown("Tmc1e_f", calc("check", "--lang", "en", "--sep", ",", "--units", "imperial",
                                         "--o2", "32", "--he", "0"))

    def test_screen_reader_names_and_announcements(self):
        self.open("Tfp1_f")
        form = "Tfp1_f"
        # The main area is no live region; one region says each answer once.
        self.assertIsNone(self.driver.find_element(By.ID, "view").get_attribute("aria-live"))
        live = self.driver.execute_script(
            "return Array.from(document.querySelectorAll('[aria-live], [role=status], [role=alert]'))"
            ".filter(e => !e.closest('dialog')).map(e => e.id)")
        self.assertEqual(live, ["announce"])
        self.enter(form, "Edit1")
        # The pressures the gases add are named apart from the pressures to fill to, with their litres.
        self.assertEqual(self.ax(form, "Edit7")["name"], "Druckbehälter mit O2 füllen bis:")
        adds = self.ax(form, "Edit12")
        self.assertEqual(adds["name"], "Fülldruck O2")
        self.assertIn(" ".join(self.value(form, "Label28").split()), adds["description"])
        self.assertIn("Liter", self.value(form, "Label28"))
        # An entry is described by what the window says of it, not by the text it opened with.
        opened = self.value(form, "Edit1")
        self.retype(form, "Edit1", "33")
        self.assertEqual(self.ax(form, "Edit1")["name"], "Zielgemisch: %O2")
        self.assertNotIn(opened, self.ax(form, "Edit1")["description"])
        self.assertEqual(self.driver.execute_script(
            "return Array.from(document.querySelectorAll('[title]')).map(e => e.id)"), [])
        self.assertEqual(self.ax(form, "ComboBox3")["description"], "Liter")
        # Mode buttons: a named group; the field in error is marked invalid until it is right.
        group = self.ax(form, "RadioGroup1")
        self.assertEqual(group["role"], "radiogroup")
        self.assertNotEqual(group["name"], "")
        self.retype(form, "ComboBox1", "2oo")
        self.enter(form, "ComboBox1")
        self.error_box()
        self.close_error_box()
        self.assertEqual(self.ax(form, "ComboBox1").get("invalid"), "true")
        self.retype(form, "ComboBox1", "200")
        self.enter(form, "ComboBox1")
        self.assertNotEqual(self.ax(form, "ComboBox1").get("invalid"), "true")
        # The mix check's answers are said, named as in the window.
        self.open("Tmc1_f")
        self.enter("Tmc1_f", "O2_Edit")
        said = self.driver.find_element(By.ID, "announce").get_attribute("textContent")
        self.assertIn(self.value("Tmc1_f", "MOD_Edit"), said)
        self.assertIn(self.value("Tmc1_f", "Dichte_Edit"), said)
        mod = self.ax("Tmc1_f", "MOD_Edit")
        self.assertEqual(mod["role"], "textbox")
        self.assertEqual(mod["name"], self.value("Tmc1_f", "MOD_L"))
        self.assertEqual(self.ax("Tmc1_f", "O2_Edit")["description"], "Sauerstoff im Gemisch, analysiert")
        self.assertEqual(self.ax("Tmc1_f", "N2_Edit")["name"], "% N2")
        self.open("Tkr1_f")
        self.assertEqual(self.ax("Tkr1_f", "Panel1")["role"], "radiogroup")
        self.assertNotEqual(self.ax("Tkr1_f", "Panel1")["name"], "")
        self.assertEqual(self.ax("Tkr1_f", "Edit3")["name"], "gemessener O2 Anteil")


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
        # The resulting helium with a point, in the line and handed to the mix check.
        self.retype("Tkr1e_f", "HeGemessen_Edit", "12.5")
        self.enter("Tkr1e_f", "HeGemessen_Edit")
        self.assertShown("Tkr1e_f", calc("correction", "--lang", "en", "--sep", ".", "--nitrox-o2", "20.8",
                                         "--measured-he", "12.5"))
        self.assertEqual(self.value("Tkr1e_f", "Gemisch_L"), "resulting mix: 30.0 % O2, 10.2 % He")
        self.el("Tkr1e_f", "Gewuenscht_Button").click()
        self.until(lambda: self.driver.find_elements(By.ID, "Tmc1e_f"), "mix check from the correction")
        self.until(lambda: self.value("Tmc1e_f", "O2_Edit") == "30", "the resulting mix handed over")
        self.assertEqual(self.value("Tmc1e_f", "He_Edit"), "10.2")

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

    def test_comma_defaults_under_a_point_locale(self):
        # The defaults keep their comma: the first Calculate fails as the windows' would, and the
        # separator switch lets them stand.
        self.open("Tgw1e_f")
        form = "Tgw1e_f"
        self.assertEqual(self.driver.find_element(By.ID, "separator").get_attribute("value"), ".")
        self.enter(form, "T_max_edit")
        self.assertEqual(self.error_box(), calc("bestmix", "--lang", "en", "--sep", ".")["error"]["message"])
        self.close_error_box()
        Select(self.driver.find_element(By.ID, "separator")).select_by_value(",")
        self.until(lambda: self.address() == "#Tgw1e_f&sep=,", "comma in the address")
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "separator")
        self.enter(form, "T_max_edit")
        self.assertShown(form, calc("bestmix", "--lang", "en", "--sep", ","))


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

    def calculate_first(self, form):
        first = self.driver.find_element(By.CSS_SELECTOR, f"#{form} input:not(.out):not([type=radio])")
        first.send_keys(Keys.ENTER)
        self.until(lambda: self.driver.find_element(By.ID, "ErrorBox").get_attribute("open") is None,
                   "no error box")

    def test_results_wrap_and_words_stay_whole(self):
        # Air at 1,4 bar: the longest density text; the fill plan's litres; the long German words.
        for form, typed in (("Tmc1_f", (("O2_Edit", "21"),)), ("Tmc1e_f", (("O2_Edit", "21,5"),)),
                            ("Tfp1_f", ()), ("Tfp1e_f", ()), ("Tgw1_f", ()), ("Tkr1_f", ()), ("Tkr1e_f", ())):
            with self.subTest(form=form):
                self.open(form)
                for control, text in typed:
                    self.retype(form, control, text)
                self.calculate_first(form)
                clipped = self.driver.execute_script("""
                    return Array.from(document.querySelectorAll('#' + arguments[0] + ' .out'))
                      .filter(e => e.scrollWidth > e.clientWidth + 1).map(e => e.id)""", form)
                self.assertEqual(clipped, [])
                broken = self.driver.execute_script(r"""
                    const found = [];
                    const walk = document.createTreeWalker(document.getElementById(arguments[0]), NodeFilter.SHOW_TEXT);
                    for (let node = walk.nextNode(); node; node = walk.nextNode()) {
                      for (const m of node.data.matchAll(/[^\s\u2013/-]+/gu)) {
                        const range = document.createRange();
                        range.setStart(node, m.index);
                        range.setEnd(node, m.index + m[0].length);
                        const tops = new Set(Array.from(range.getClientRects()).filter(r => r.width > 0).map(r => Math.round(r.top)));
                        if (tops.size > 1) found.push(m[0]);
                      }
                    }
                    return found;""", form)
                self.assertEqual(broken, [])

    def test_litres_stay_with_their_field(self):
        self.open("Tfp1_f")
        self.calculate_first("Tfp1_f")
        for field, litres, following in (("Edit12", "Label28", "Edit14"), ("Edit14", "Label30", "Edit13")):
            gaps = self.driver.execute_script("""
                const box = id => document.querySelector('#Tfp1_f #' + id).getBoundingClientRect();
                const [f, l, n] = [box(arguments[0]), box(arguments[1]), box(arguments[2])];
                return [l.top - f.bottom, n.top - l.bottom];""", field, litres, following)
            self.assertGreaterEqual(gaps[0], -1, field)  # under its field, on the phone
            self.assertLessEqual(2 * max(gaps[0], 0) + 4, gaps[1], (field, gaps))

    def test_colours_reach_a_contrast_of_4_5(self):
        def background(form, control):
            return tuple(self.driver.execute_script("""
                for (let e = document.querySelector('#' + arguments[0] + ' #' + arguments[1]); e; e = e.parentElement) {
                  const c = getComputedStyle(e).backgroundColor.match(/[\\d.]+/g).map(Number);
                  if (c.length < 4 || c[3] > 0) return c.slice(0, 3);
                }
                return [255, 255, 255];""", form, control))
        form = "Tgw1_f"
        self.open(form)
        for depth, level in (("50", RED), ("35", AMBER)):
            self.retype(form, "T_max_edit", depth)
            self.enter(form, "T_max_edit")
            self.assertEqual(self.colour(form, "Dichte_L"), level)
            self.assertGreaterEqual(contrast(level, background(form, "Dichte_L")), 4.5, depth)
        self.open("Tkr1_f")
        self.retype("Tkr1_f", "Edit4", "20")
        self.enter("Tkr1_f", "Edit4")
        self.assertGreaterEqual(contrast(self.colour("Tkr1_f", "WarnungL"), background("Tkr1_f", "WarnungL")), 4.5)
        self.open("Tfp1_f")
        self.retype("Tfp1_f", "Edit1", "90")
        self.enter("Tfp1_f", "Edit1")
        self.assertGreaterEqual(contrast(self.colour("Tfp1_f", "Label33"), background("Tfp1_f", "Label33")), 4.5)
        self.open("Tmc1_f")
        for o2, level in (("21", RED), ("32", AMBER)):
            self.retype("Tmc1_f", "O2_Edit", o2)
            self.enter("Tmc1_f", "O2_Edit")
            self.assertEqual(self.colour("Tmc1_f", "Dichte_Edit"), level)
            self.assertGreaterEqual(contrast(level, background("Tmc1_f", "Dichte_Edit")), 4.5, o2)
        # N2, filled in from the shares, does not look like a field to type into.
        entry = png_pixels(self.el("Tmc1_f", "O2_Edit").screenshot_as_png)
        rest = png_pixels(self.el("Tmc1_f", "N2_Edit").screenshot_as_png)
        self.assertEqual(entry[len(entry) // 2][3], (255, 255, 255))
        self.assertEqual(rest[len(rest) // 2][3], PAGE_BACKGROUND)

    def test_another_window_opens_at_its_top_ready_to_type(self):
        self.open("Tfp1_f")
        form = "Tfp1_f"
        self.retype(form, "Edit1", "21")
        self.retype(form, "Edit2", "44")
        self.retype(form, "Edit3", "35")
        self.enter(form, "Edit3")
        button = self.el(form, "Mix_Button")
        self.driver.execute_script("arguments[0].scrollIntoView()", button)
        self.assertGreater(self.driver.execute_script("return scrollY"), 300)
        button.click()
        self.until(lambda: self.driver.find_elements(By.ID, "Tmc1_f"), "mix check")
        self.until(lambda: self.value("Tmc1_f", "Name_Edit") != "", "checked")
        self.assertEqual(self.driver.execute_script("return scrollY"), 0)
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "O2_Edit")
        self.driver.execute_script("window.scrollTo(0, 600)")
        self.driver.find_element(By.ID, "nav-gaschoice").click()
        self.until(lambda: self.driver.find_elements(By.ID, "Tgw1_f"), "gas choice")
        self.assertEqual(self.driver.execute_script("return scrollY"), 0)
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "T_max_edit")


class NoWebAssembly(PageCase):
    """A browser without WebAssembly (turned off, or too old): the page says what is missing."""

    def test_says_what_is_missing(self):
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                    {"source": "delete globalThis.WebAssembly;"})
        self.driver.get("file://" + PAGE + "#Tgw1_f")
        self.until(lambda: self.driver.find_element(By.ID, "missing").is_displayed(), "the reason shown")
        self.assertIn("WebAssembly", self.driver.find_element(By.ID, "view").text)
        self.assertFalse(self.driver.find_element(By.ID, "loading").is_displayed())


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
            # Installable: the page's own policy lets its icons load, and the browser finds
            # nothing missing (manifest, icons of 192 and 512 px, the service worker).
            for size in (192, 512):
                drawn = self.driver.execute_script("""
                    const img = new Image();
                    img.src = arguments[0];
                    return img.decode().then(() => [img.naturalWidth, img.naturalHeight], e => String(e));""",
                    f"icon-{size}.png")
                self.assertEqual(drawn, [size, size])
            self.assertEqual(self.driver.execute_cdp_cmd("Page.getAppManifest", {}).get("errors"), [])
            errors = self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"]
            self.assertEqual(errors, [])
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
