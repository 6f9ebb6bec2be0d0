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
    for form, setup in (("Tgw1_f", ""), ("Tfp1_f", ""),
                        ("Tfp1_f", "document.querySelector('#Tfp1_f #CheckBox2').click();"),
                        ("Tkr1_f", ""), ("Tmc1_f", "")):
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
            }
            return times;""", form, PRESSES)
        name = {"Tgw1_f": "gas choice (with density)", "Tkr1_f": "mix correction",
                "Tmc1_f": "mix check (EAN32)"}.get(
            form, "fill plan, GERG-2008" if setup else "fill plan, classic")
        print(f"Calculate, {name}: median {statistics.median(times):.3f} ms, "
              f"max {max(times):.3f} ms (of {PRESSES})")
finally:
    driver.quit()
