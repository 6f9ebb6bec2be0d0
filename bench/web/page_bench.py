#!/usr/bin/python3
"""The page's figures in headless Chromium: its size, the time from navigation to the first
Calculate being possible (the module compiled and the window built), and each calculator's
Calculate (binding, core, writes into the page) as the median of many presses.
   page_bench.py PAGE [LOADS] [PRESSES]"""
import os
import shutil
import statistics
import sys

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

PAGE = os.path.abspath(sys.argv[1])
LOADS = int(sys.argv[2]) if len(sys.argv) > 2 else 10
PRESSES = int(sys.argv[3]) if len(sys.argv) > 3 else 200

options = webdriver.ChromeOptions()
for arg in ("--headless=new", "--no-sandbox", "--disable-gpu", "--lang=de-DE", "--window-size=1200,1000"):
    options.add_argument(arg)
options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
driver = webdriver.Chrome(service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"),
                          options=options)
try:
    print(f"marivo.html: {os.path.getsize(PAGE)} bytes ({os.path.getsize(PAGE) / 1048576:.2f} MiB)")
    ready = []
    for _ in range(LOADS):
        driver.get("about:blank")  # a new fragment alone would not load the page again
        driver.get("file://" + PAGE + "#Tgw1_f")
        WebDriverWait(driver, 30, poll_frequency=0.01).until(
            lambda d: d.execute_script("return document.body.dataset.ready") == "true")
        ready.append(driver.execute_script("return window.marivoReadyAt"))
    print(f"ready to calculate after load: median {statistics.median(ready):.0f} ms, "
          f"min {min(ready):.0f}, max {max(ready):.0f} (of {LOADS} loads)")
    def entries(values, heliair=False):
        """A script that types the gas choice's eight entries and sets its HeliAir box."""
        ids = ("T_max_edit", "GZ_Edit", "pO2max_CB", "maxN2Tiefe_CB", "Cns_maxCB", "pO2min_CB",
               "T_min_CB", "p_baro_CB")
        script = "".join(f"document.querySelector('#Tgw1_f #{i}').value = '{v}';"
                         for i, v in zip(ids, values))
        return script + f"document.querySelector('#Tgw1_f #HeliAIrChB').checked = {str(heliair).lower()};"

    def blend():
        """A script that types the blending station's hardest known case: six different gases,
        the cylinder nearly full of the wrong mix, a bleed to be found."""
        values = {"Volume_Edit": "28,7", "WorkingPressure_Edit": "", "TestPressure_Edit": "",
                  "StartPressure_Edit": "216,9", "StartO2_Edit": "30,85", "StartHe_Edit": "32,12",
                  "TargetO2_Edit": "18,74", "TargetHe_Edit": "44,82",
                  "TargetPressure_Edit": "260,2", "FillTemperature_Edit": "43,75",
                  "SettledTemperature_Edit": "25,27"}
        rows = (("32,8", "34,36", "174,4", "", "291,2", "49,47"),
                ("21", "0", "82,69", "", "224,3", "21,28"),
                ("17,31", "14,53", "230,5", "", "193,3", "29,26"),
                ("29,9", "3,15", "155,9", "", "333,8", "44,24"),
                ("34,56", "16,83", "", "", "", "6,16"),
                ("0", "100", "172,6", "", "391,8", "22,36"))
        for n, row in enumerate(rows, 1):
            for entry, v in zip(("O2", "He", "Druck", "Max", "Volumen", "Preis"), row):
                values[f"Quelle{n}_{entry}"] = v
        # Typed in the page's separator, as its tolerance field shows it.
        return ("const sep = document.querySelector('#Tbs1_f #ToleranceO2_Edit').value"
                ".replace(/[0-9]/g, '') || ',';" +
                "".join(f"document.querySelector('#Tbs1_f #{i}').value = '{v}'.replace(',', sep);"
                        for i, v in values.items()))

    for form, setup, name in (
            ("Tgw1_f", "", "gas choice (with density)"),
            # The best mix's slowest inputs: each adjustment loop runs up to its cap of a
            # million passes, or would if every pass were stepped.
            ("Tgw1_f", entries(("0", "-1", "0,60999", "40", "-0,14", "0,16", "0", "-1,00001E-8"),
                               True), "gas choice, both loops to their caps"),
            ("Tgw1_f", entries(("50", "30", "1,6", "40", "-1", "0,16", "0", "1,000")),
             "gas choice, O2 lowered to the cap"),
            ("Tgw1_f", entries(("0", "0", "0,2", "12658,34", "100", "0,16", "0", "1,000")),
             "gas choice, N2 lowered to the cap"),
            ("Tgw1_f", entries(("50", "30", "-10000", "40", "50", "0,16", "0", "1,000"), True),
             "gas choice, HeliAir loop to the cap"),
            ("Tgw1_f", entries(("0", "1E4932", "0,61", "4000", "50", "0,16", "0", "-0,001")),
             "gas choice, overflow after 940,000 passes"),
            ("Tfp1_f", "", "fill plan, classic"),
            ("Tfp1_f", "document.querySelector('#Tfp1_f #CheckBox2').click();",
             "fill plan, GERG-2008"),
            ("Tkr1_f", "", "mix correction"), ("Tmc1_f", "", "mix check (EAN32)"),
            ("Tbs1_f", "", "blending station, the shop's banks"),
            ("Tbs1_f", blend(), "blending station, six gases and a bleed")):
        driver.get("about:blank")
        driver.get("file://" + PAGE + "#" + form)
        WebDriverWait(driver, 30, poll_frequency=0.01).until(
            lambda d: d.execute_script("return document.body.dataset.ready") == "true")
        times = driver.execute_script(setup + """
            const form = document.getElementById(arguments[0]);
            const times = [];
            for (let i = 0; i < arguments[1]; ++i) {
              const start = performance.now();
              form.requestSubmit();
              times.push(performance.now() - start);
              // A failure opens the error box: closed again before the next press.
              const box = document.getElementById("ErrorBox");
              if (box.open) box.close();
            }
            return times;""", form, PRESSES)
        print(f"Calculate, {name}: median {statistics.median(times):.3f} ms, "
              f"max {max(times):.3f} ms (of {PRESSES})")
finally:
    driver.quit()
