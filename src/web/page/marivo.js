// The page's script: builds the windows from the core's texts, passes the entries to the
// core's Calculate steps and puts the texts they write into the page. It computes, reads and
// formats no number itself.
"use strict";
(function () {
  const FORMS = {
    Thf1_f: ["main", "de"],
    Tgw1_f: ["gaschoice", "de"], Tgw1e_f: ["gaschoice", "en"],
    Tfp1_f: ["fillplan", "de"], Tfp1e_f: ["fillplan", "en"],
    Tkr1_f: ["correction", "de"], Tkr1e_f: ["correction", "en"],
    Tmc1_f: ["mixcheck", "de"], Tmc1e_f: ["mixcheck", "en"],
    Tbs1_f: ["blend", "de"], Tbs1e_f: ["blend", "en"],
  };
  const NAME = {
    main: { de: "Thf1_f", en: "Thf1_f" },
    gaschoice: { de: "Tgw1_f", en: "Tgw1e_f" },
    fillplan: { de: "Tfp1_f", en: "Tfp1e_f" },
    correction: { de: "Tkr1_f", en: "Tkr1e_f" },
    mixcheck: { de: "Tmc1_f", en: "Tmc1e_f" },
    blend: { de: "Tbs1_f", en: "Tbs1e_f" },
  };
  const view = document.getElementById("view");
  const built = {};  // form name -> its element, kept with its entries while another is shown
  let core = null;
  let shown = null;  // the name of the window on screen
  let language = (navigator.languages && navigator.languages[0] || navigator.language || "de")
    .toLowerCase().startsWith("de") ? "de" : "en";

  // The decimal separator of the browser's locale, as the desktop takes the system's.
  const localeSeparator = (function () {
    try {
      const part = new Intl.NumberFormat(navigator.languages || navigator.language)
        .formatToParts(1.5).find(p => p.type === "decimal");
      if (part) return part.value;
    } catch (e) { /* no Intl: a point */ }
    return ".";
  })();
  let separator = localeSeparator;
  // The system of units, "metric" or "imperial"; the page's switch sets it.
  let units = "metric";

  // The address is the window's name, then the page's settings as "&key=value": "sep=," or
  // "sep=." (the decimal separator; without it the locale's), "units=metric" or
  // "units=imperial" (without it metric). A bookmark keeps them; the page stores nothing. Settings it does not know (those of a later page) are kept as they are.
  let settings = [];
  const decode = t => { try { return decodeURIComponent(t); } catch (e) { return t; } };
  function parseAddress(hash) {
    const parts = hash.replace(/^#/, "").split("&");
    const name = parts[0].includes("=") ? "" : decode(parts.shift());
    const found = [];
    for (const part of parts) {
      if (!part) continue;
      const at = part.indexOf("=");
      found.push(at < 0 ? [decode(part), ""] : [decode(part.slice(0, at)), decode(part.slice(at + 1))]);
    }
    return { name, settings: found };
  }
  function address(name) {
    const encode = t => encodeURIComponent(t).replace(/%2C/gi, ",");
    return "#" + name + settings.map(([k, v]) => "&" + encode(k) + "=" + encode(v)).join("");
  }
  function setting(key) {
    const found = settings.find(([k]) => k === key);
    return found ? found[1] : null;
  }
  function go(name) { location.hash = address(name); }

  function setText(root, id, text) {
    const el = root.querySelector("#" + CSS.escape(id));
    if (!el) return;
    const own = root.querySelector("#" + CSS.escape(id + "-text"));
    if (el.tagName === "INPUT" && (el.type === "checkbox" || el.type === "radio")) {
      if (own) own.textContent = text;
    } else if (el.tagName === "INPUT") {
      el.value = text;
    } else {
      el.textContent = text;
    }
  }

  function fillItems(root, items) {
    for (const id in items) {
      const list = root.querySelector("#" + CSS.escape(id + "-items"));
      if (!list) continue;
      list.replaceChildren(...items[id].map(item => {
        const option = document.createElement("option");
        option.value = item;
        return option;
      }));
    }
  }

  function build(name) {
    const form = FORMS[name][0];
    const lang = form === "main" ? language : FORMS[name][1];
    const setup = core.setup(form, lang, separator, units);
    const root = document.getElementById(form + "-form").content.firstElementChild.cloneNode(true);
    root.id = name;
    root.lang = lang;
    for (const id in setup.labels) setText(root, id, setup.labels[id]);
    for (const id in setup.values) setText(root, id, setup.values[id]);
    for (const id in setup.checked) {
      const box = root.querySelector("#" + id);
      if (box) box.checked = setup.checked[id];
    }
    fillItems(root, setup.items);
    for (const id of setup.hidden || []) root.querySelector("#" + id).hidden = true;
    nameControls(root, setup.spoken || {});
    if (form === "main") {
      root.querySelector("#RadioButton" + (lang === "de" ? 1 : 2)).checked = true;
      root.querySelectorAll("input[name=lang]").forEach(r => r.addEventListener("change", () => {
        if (r.checked) setLanguage(r.value);
      }));
      for (const [id, f] of [["Gaswahl1", "gaschoice"], ["blenda2", "fillplan"],
                             ["Mixkorrektur1", "correction"], ["Mixpruefung1", "mixcheck"],
                             ["Mischstation1", "blend"]]) {
        const link = root.querySelector("#" + id);
        link.href = address(NAME[f][language]);
        link.addEventListener("click", e => {
          e.preventDefault();
          go(NAME[f][language]);
        });
      }
    } else {
      wire(root, form, lang, setup.labels.outOfDate || core.setup("main", lang, separator, units).labels.outOfDate);
    }
    built[name] = root;
    return root;
  }

  // Each control's accessible name and description as the windows give them; a group's name.
  function nameControls(root, spoken) {
    for (const id in spoken) {
      const el = root.querySelector("#" + CSS.escape(id));
      if (!el) continue;
      const [name, description] = spoken[id];
      if (name) el.setAttribute("aria-label", name);
      if (description) el.setAttribute("aria-description", description);
      el.dataset.description = description || "";
    }
  }

  // What a screen reader hears of a written control: its name, then its text.
  function spoken(el, text) {
    if (el.tagName !== "INPUT" && el.tagName !== "OUTPUT") return text;
    const name = el.getAttribute("aria-label") ||
      (el.labels && el.labels.length ? el.labels[0].textContent.trim() : "");
    return name ? name + ": " + text : text;
  }

  // The page's one live region: each Calculate's answer, said once.
  function announce(text) {
    const line = document.createElement("p");
    line.textContent = text;
    document.getElementById("announce").replaceChildren(line);
  }

  function wire(root, form, lang, outOfDateNote) {
    const results = Array.from(root.querySelectorAll(".out"));
    // What the next Calculate reads: every entry's text and every check's state, with the
    // separator the texts are read with. A read-only field follows the entries.
    const inputs = Array.from(root.querySelectorAll("input:not(.out):not([readonly])"));
    const isCheck = input => input.type === "checkbox" || input.type === "radio";
    const stateOf = list => JSON.stringify([separator, list.map(i => isCheck(i) ? i.checked : i.value)]);
    // A result that only repeats entries (the fill plan's nitrox share) is out of date when
    // those entries change, not when a message stands instead of a new answer.
    const echoes = results.filter(r => r.dataset.echoes).map(r => {
      const from = r.dataset.echoes.split(" ").map(id => root.querySelector("#" + id));
      return { control: r, state: () => stateOf(from), calculated: stateOf(from) };
    });
    const state = { answered: false, unanswered: false, calculated: stateOf(inputs) };
    const markStale = () => {
      const changed = stateOf(inputs) !== state.calculated;
      const stale = state.answered && (state.unanswered || changed);
      root.classList.toggle("stale", stale);
      for (const r of results) {
        const echo = echoes.find(e => e.control === r);
        const own = echo ? state.answered && echo.state() !== echo.calculated : stale;
        r.classList.toggle("outdated", own);
        // Its own description, the lines that belong to it (the litres beside a pressure), and
        // whether it is out of date.
        const parts = [r.dataset.description || ""];
        for (const id of (r.dataset.describedBy || "").split(" ").filter(Boolean))
          parts.push(root.querySelector("#" + id).textContent);
        if (own) parts.push(outOfDateNote);
        const description = parts.filter(Boolean).join("; ");
        if (description) r.setAttribute("aria-description", description);
        else r.removeAttribute("aria-description");
      }
    };
    root.refresh = markStale;
    // Entries converted into other units: the results answer the entries no longer.
    root.unitsChanged = () => {
      state.unanswered = true;
      markStale();
    };
    for (const input of inputs) input.addEventListener(isCheck(input) ? "change" : "input", markStale);
    if (form === "fillplan") {
      const apply = writes => writes.forEach(([id, text]) => setText(root, id, text));
      const mode = heliair => () => { apply(core.fillPlanMode(lang, heliair)); markStale(); };
      root.querySelector("#RadioButton1").addEventListener("change", mode(false));
      root.querySelector("#RadioButton2").addEventListener("change", mode(true));
      // The two models exclude each other; the core says how the boxes stand after a click.
      const boxes = ["CheckBox1", "CheckBox2"].map(id => root.querySelector("#" + id));
      for (const box of boxes)
        box.addEventListener("change", () => {
          const after = core.fillPlanModelBoxes(box.id, boxes[0].checked, boxes[1].checked);
          boxes[0].checked = after.CheckBox1;
          boxes[1].checked = after.CheckBox2;
          root.querySelector("#Edit15").disabled = !after.temperatures;
          root.querySelector("#Edit16").disabled = !after.temperatures;
          markStale();
        });
    }
    if (form === "mixcheck") {
      // N2, the rest, follows the shares as they are typed.
      const o2 = root.querySelector("#O2_Edit"), he = root.querySelector("#He_Edit");
      const rest = () => setText(root, "N2_Edit", core.nitrogenRest(o2.value, he.value, separator));
      o2.addEventListener("input", rest);
      he.addEventListener("input", rest);
      rest();
      root.separatorChanged = rest;
    }
    root.querySelector(".close").addEventListener("click", () => go("Thf1_f"));
    const entries = () => {
      const texts = {};
      inputs.forEach(input => { texts[input.id] = isCheck(input) ? input.checked : input.value; });
      return texts;
    };
    // A mix handed to the mix check of the same language, which checks it at once.
    root.querySelectorAll("button.handover").forEach(button => button.addEventListener("click", () => {
      const mix = core.mixEntries(form, button.id, entries(), separator, units);
      const name = NAME.mixcheck[lang];
      go(name);
      show(name);
      const check = built[name];
      setText(check, "O2_Edit", mix.o2);
      if (mix.he) setText(check, "He_Edit", mix.he);
      check.querySelector("#O2_Edit").dispatchEvent(new Event("input"));
      check.requestSubmit();
    }));
    // Enter in any field submits the form: Calculate.
    root.addEventListener("submit", e => {
      e.preventDefault();
      const reply = core.calculate(form, lang, separator, units, entries());
      const said = [];
      for (const [id, text, kind] of reply.writes) {
        const el = root.querySelector("#" + CSS.escape(id));
        // Emptied before an answer: where none follows, the results keep their texts, out of date.
        if (kind === "Clearing" && !reply.answers && el && el.classList.contains("out")) continue;
        setText(root, id, text);
        if (el && text && (kind === "Result" || kind === "Message")) said.push(spoken(el, text));
      }
      // A failure leaves the last result's warnings, out of date, unless it brings its own.
      if (!reply.failure || reply.warnings.length) {
        const line = root.querySelector("#WarnungL");
        line.textContent = reply.warnings.join("\n");
        said.push(...reply.warnings);
      }
      if (reply.densityLevel) {
        const line = root.querySelector(".density");
        line.classList.remove("level-Normal", "level-AboveRecommended", "level-AboveMaximum");
        line.classList.add("level-" + reply.densityLevel);
      }
      state.answered = state.answered || reply.answers;
      // What it wrote into entries (a completed Heliair target) is what the next one reads.
      state.calculated = stateOf(inputs);
      state.unanswered = reply.outOfDate;
      if (reply.answers) for (const echo of echoes) echo.calculated = echo.state();
      markStale();
      for (const input of inputs) input.removeAttribute("aria-invalid");
      // The target mix can be checked once there is a plan for it.
      const handover = root.querySelector("#Mix_Button");
      if (handover) handover.hidden = !reply.handover;
      if (reply.failure) {
        const field = reply.failure.field ? root.querySelector("#" + CSS.escape(reply.failure.field)) : null;
        if (field) field.setAttribute("aria-invalid", "true");
        showError(reply.failure.message, field);
      } else if (said.length) {
        announce(said.join("\n"));
      }
    });
  }

  function showError(message, field) {
    const box = document.getElementById("ErrorBox");
    document.getElementById("ErrorBoxText").textContent = message;
    // Back to the field whose text was no number, its text selected to retype at once; an
    // error of no single field goes back to where Calculate was pressed.
    box.returnTarget = field || document.activeElement;
    box.selectText = Boolean(field);
    box.showModal();
    document.getElementById("ErrorBoxOk").focus();
  }
  document.getElementById("ErrorBox").addEventListener("close", () => {
    const box = document.getElementById("ErrorBox");
    const target = box.returnTarget;
    box.returnTarget = null;
    if (target && target.focus) {
      target.focus();
      if (box.selectText && target.select) target.select();
    }
  });

  function setLanguage(lang) {
    language = lang;
    const current = FORMS[shown];
    const form = current ? current[0] : "main";
    if (form === "main") show("Thf1_f");
    else go(NAME[form][lang]);
  }

  function labelChrome() {
    const main = core.setup("main", language, separator, units);
    document.documentElement.lang = language;
    for (const [id, f, label] of [["nav-main", "main", null], ["nav-gaschoice", "gaschoice", "Gaswahl1"],
                                  ["nav-fillplan", "fillplan", "blenda2"], ["nav-correction", "correction", "Mixkorrektur1"],
                                  ["nav-mixcheck", "mixcheck", "Mixpruefung1"],
                                  ["nav-blend", "blend", "Mischstation1"]]) {
      const link = document.getElementById(id);
      if (label) link.textContent = main.labels[label];
      link.href = address(NAME[f][language]);
    }
    const other = language === "de" ? main.labels.RadioButton2 : main.labels.RadioButton1;
    document.getElementById("language").textContent = other;
    document.getElementById("ErrorBoxTitle").textContent = main.labels.Label1;
    document.getElementById("separator-caption").textContent = main.labels.separator;
    document.getElementById("separator-comma").textContent = main.labels.separatorComma;
    document.getElementById("separator-point").textContent = main.labels.separatorPoint;
    const choice = document.getElementById("separator");
    choice.lang = language;
    choice.value = separator;
    document.getElementById("units-caption").textContent = main.labels.units;
    document.getElementById("units-metric").textContent = main.labels.unitsMetric;
    document.getElementById("units-imperial").textContent = main.labels.unitsImperial;
    const unitsChoice = document.getElementById("units");
    unitsChoice.lang = language;
    unitsChoice.value = units;
  }

  function show(name) {
    if (name === "Thf1_f") delete built.Thf1_f; // the about block follows the language
    const root = built[name] || build(name);
    if (name !== "Thf1_f") language = FORMS[name][1];
    labelChrome();
    // Put in again, the window would lose the focus.
    const opened = view.firstElementChild !== root;
    if (opened) view.replaceChildren(root);
    shown = name;
    document.title = (name === "Thf1_f" ? "Marivo" : root.querySelector(".title").textContent + " – Marivo");
    // Another window opens at its top, ready for its first entry.
    if (opened) {
      window.scrollTo(0, 0);
      const first = root.querySelector("input:not(.out):not([readonly]):not([disabled]):not([type=radio]):not([type=checkbox])");
      if (first) first.focus({ preventScroll: true });
    }
  }

  // The separator texts are read with, and those of Marivo's own offered values.
  function useSeparator(sep) {
    if (sep === separator) return;
    separator = sep;
    for (const name in built) {
      const root = built[name];
      const form = FORMS[name][0];
      if (form === "main") continue;
      fillItems(root, core.setup(form, FORMS[name][1], separator, units).items);
      if (root.separatorChanged) root.separatorChanged();
      root.refresh();
    }
  }

  // The system of units: each built window converts the numbers in its entries, writes its
  // texts that name a unit anew and takes its lists in the new units, as the windows do.
  function useUnits(to) {
    if (to === units) return;
    const from = units;
    units = to;
    for (const name in built) {
      const root = built[name];
      const [form, lang] = FORMS[name];
      if (form === "main") continue;
      const before = core.setup(form, lang, separator, from);
      const after = core.setup(form, lang, separator, to);
      for (const id in after.labels)
        if (after.labels[id] !== before.labels[id]) setText(root, id, after.labels[id]);
      fillItems(root, after.items);
      for (const id of before.hidden || []) root.querySelector("#" + id).hidden = false;
      for (const id of after.hidden || []) root.querySelector("#" + id).hidden = true;
      const texts = {};
      root.querySelectorAll("input:not(.out):not([readonly])").forEach(input => {
        if (input.type !== "checkbox" && input.type !== "radio") texts[input.id] = input.value;
      });
      const converted = core.convertEntries(form, texts, from, to, separator);
      for (const id in converted) root.querySelector("#" + id).value = converted[id];
      if (root.separatorChanged) root.separatorChanged();
      root.unitsChanged();
    }
  }

  function route() {
    const found = parseAddress(location.hash);
    settings = found.settings;
    const sep = setting("sep");
    useSeparator(sep === "," || sep === "." ? sep : localeSeparator);
    useUnits(setting("units") === "imperial" ? "imperial" : "metric");
    show(FORMS[found.name] ? found.name : "Thf1_f");
  }

  document.getElementById("language").addEventListener("click", () => {
    setLanguage(language === "de" ? "en" : "de");
  });
  document.getElementById("separator").addEventListener("change", e => {
    settings = settings.filter(([k]) => k !== "sep").concat([["sep", e.target.value]]);
    history.replaceState(null, "", address(shown));
    route();
  });
  document.getElementById("units").addEventListener("change", e => {
    settings = settings.filter(([k]) => k !== "units").concat([["units", e.target.value]]);
    history.replaceState(null, "", address(shown));
    route();
  });

  // Without WebAssembly the core cannot run: the page says so instead of waiting.
  function missing() {
    document.getElementById("loading").hidden = true;
    document.getElementById("missing").hidden = false;
  }
  let starting;
  try {
    starting = typeof WebAssembly === "object" ? MarivoCore() : Promise.reject(new Error("no WebAssembly"));
  } catch (e) {
    starting = Promise.reject(e);
  }
  starting.then(module => {
    core = module;
    window.addEventListener("hashchange", route);
    route();
    window.marivoReadyAt = performance.now(); // for the page's tests and benchmarks
    document.body.dataset.ready = "true";
  }, missing);
})();
