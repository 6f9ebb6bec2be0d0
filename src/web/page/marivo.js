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
  };
  const NAME = {
    main: { de: "Thf1_f", en: "Thf1_f" },
    gaschoice: { de: "Tgw1_f", en: "Tgw1e_f" },
    fillplan: { de: "Tfp1_f", en: "Tfp1e_f" },
    correction: { de: "Tkr1_f", en: "Tkr1e_f" },
    mixcheck: { de: "Tmc1_f", en: "Tmc1e_f" },
  };
  const view = document.getElementById("view");
  const built = {};  // form name -> its element, kept with its entries while another is shown
  let core = null;
  let language = (navigator.languages && navigator.languages[0] || navigator.language || "de")
    .toLowerCase().startsWith("de") ? "de" : "en";

  // The decimal separator of the browser's locale, as the desktop takes the system's.
  const separator = (function () {
    try {
      const part = new Intl.NumberFormat(navigator.languages || navigator.language)
        .formatToParts(1.5).find(p => p.type === "decimal");
      if (part) return part.value;
    } catch (e) { /* no Intl: a point */ }
    return ".";
  })();

  function setText(root, id, text) {
    const el = root.querySelector("#" + id);
    if (!el) return;
    const own = root.querySelector("#" + id + "-text");
    if (el.tagName === "INPUT" && (el.type === "checkbox" || el.type === "radio")) {
      if (own) own.textContent = text;
    } else if (el.tagName === "INPUT") {
      el.value = text;
      el.title = text; // a text wider than its field shows whole
    } else {
      el.textContent = text;
    }
  }

  function build(name) {
    const form = FORMS[name][0];
    const lang = form === "main" ? language : FORMS[name][1];
    const setup = core.setup(form, lang);
    const root = document.getElementById(form + "-form").content.firstElementChild.cloneNode(true);
    root.id = name;
    root.lang = lang;
    for (const id in setup.labels) setText(root, id, setup.labels[id]);
    for (const id in setup.values) setText(root, id, setup.values[id]);
    for (const id in setup.checked) {
      const box = root.querySelector("#" + id);
      if (box) box.checked = setup.checked[id];
    }
    for (const id in setup.items) {
      const list = root.querySelector("#" + id + "-items");
      for (const item of setup.items[id]) {
        const option = document.createElement("option");
        option.value = item;
        list.appendChild(option);
      }
    }
    if (form === "main") {
      root.querySelector("#RadioButton" + (lang === "de" ? 1 : 2)).checked = true;
      root.querySelectorAll("input[name=lang]").forEach(r => r.addEventListener("change", () => {
        if (r.checked) setLanguage(r.value);
      }));
      for (const [id, f] of [["Gaswahl1", "gaschoice"], ["blenda2", "fillplan"],
                             ["Mixkorrektur1", "correction"], ["Mixpruefung1", "mixcheck"]])
        root.querySelector("#" + id).addEventListener("click", e => {
          e.preventDefault();
          location.hash = NAME[f][language];
        });
    } else {
      wire(root, form, lang, setup.labels.outOfDate || core.setup("main", lang).labels.outOfDate);
    }
    built[name] = root;
    return root;
  }

  function wire(root, form, lang, outOfDateNote) {
    const state = { answered: false, stale: false, failedField: null };
    const results = Array.from(root.querySelectorAll(".out"));
    const markStale = stale => {
      stale = stale && state.answered;
      state.stale = stale;
      root.classList.toggle("stale", stale);
      for (const r of results) {
        if (stale) r.setAttribute("aria-description", outOfDateNote);
        else r.removeAttribute("aria-description");
      }
    };
    // Only what the user does makes the results out of date.
    root.querySelectorAll("input:not(.out)").forEach(input => {
      input.addEventListener(input.type === "checkbox" || input.type === "radio" ? "click" : "input",
                             () => markStale(true));
    });
    if (form === "fillplan") {
      const apply = writes => writes.forEach(([id, text]) => setText(root, id, text));
      root.querySelector("#RadioButton1").addEventListener("change", () => apply(core.fillPlanMode(lang, false)));
      root.querySelector("#RadioButton2").addEventListener("change", () => apply(core.fillPlanMode(lang, true)));
      const accurate = root.querySelector("#CheckBox2");
      const correction = root.querySelector("#CheckBox1");
      const temperatures = () => {
        root.querySelector("#Edit15").disabled = !accurate.checked;
        root.querySelector("#Edit16").disabled = !accurate.checked;
      };
      accurate.addEventListener("change", () => {
        if (accurate.checked) correction.checked = false;
        temperatures();
      });
      correction.addEventListener("change", () => {
        if (correction.checked) accurate.checked = false;
        temperatures();
      });
    }
    if (form === "mixcheck") {
      // N2, the rest, follows the shares as they are typed.
      const o2 = root.querySelector("#O2_Edit"), he = root.querySelector("#He_Edit");
      const rest = () => setText(root, "N2_Edit", core.nitrogenRest(o2.value, he.value, separator));
      o2.addEventListener("input", rest);
      he.addEventListener("input", rest);
      rest();
    }
    root.querySelector(".close").addEventListener("click", () => { location.hash = "Thf1_f"; });
    const entries = () => {
      const texts = {};
      root.querySelectorAll("input:not(.out)").forEach(input => {
        texts[input.id] = input.type === "checkbox" || input.type === "radio" ? input.checked : input.value;
      });
      return texts;
    };
    // A mix handed to the mix check of the same language, which checks it at once.
    root.querySelectorAll("button.handover").forEach(button => button.addEventListener("click", () => {
      const mix = core.mixEntries(form, button.id, entries(), separator);
      const name = NAME.mixcheck[lang];
      location.hash = name;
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
      const reply = core.calculate(form, lang, separator, entries());
      for (const [id, text] of reply.writes) setText(root, id, text);
      // A failure leaves the last result's warnings, out of date, unless it brings its own.
      if (!reply.failure || reply.warnings.length) {
        const line = root.querySelector("#WarnungL");
        line.textContent = reply.warnings.join("\n");
      }
      if (reply.densityLevel) {
        const line = root.querySelector(".density");
        line.classList.remove("level-normal", "level-recommended", "level-maximum");
        line.classList.add("level-" + reply.densityLevel);
      }
      state.answered = state.answered || reply.answers;
      markStale(reply.outOfDate);
      // The target mix can be checked once there is a plan for it.
      const handover = root.querySelector("#Mix_Button");
      if (handover) handover.hidden = reply.outOfDate;
      if (reply.failure) showError(reply.failure.message, root.querySelector("#" + reply.failure.field));
    });
  }

  function showError(message, field) {
    const box = document.getElementById("ErrorBox");
    document.getElementById("ErrorBoxText").textContent = message;
    // Back to the field whose text was no number, its text selected to retype at once.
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
    const current = FORMS[location.hash.slice(1)];
    const form = current ? current[0] : "main";
    if (form === "main") show("Thf1_f");
    else location.hash = NAME[form][lang];
  }

  function labelChrome() {
    const main = core.setup("main", language);
    document.documentElement.lang = language;
    document.getElementById("nav-gaschoice").textContent = main.labels.Gaswahl1;
    document.getElementById("nav-fillplan").textContent = main.labels.blenda2;
    document.getElementById("nav-correction").textContent = main.labels.Mixkorrektur1;
    document.getElementById("nav-mixcheck").textContent = main.labels.Mixpruefung1;
    document.getElementById("nav-gaschoice").href = "#" + NAME.gaschoice[language];
    document.getElementById("nav-fillplan").href = "#" + NAME.fillplan[language];
    document.getElementById("nav-correction").href = "#" + NAME.correction[language];
    document.getElementById("nav-mixcheck").href = "#" + NAME.mixcheck[language];
    const other = language === "de" ? main.labels.RadioButton2 : main.labels.RadioButton1;
    document.getElementById("language").textContent = other;
    document.getElementById("ErrorBoxTitle").textContent = main.labels.Label1;
  }

  function show(name) {
    if (name === "Thf1_f") delete built.Thf1_f; // the about block follows the language
    const root = built[name] || build(name);
    if (name !== "Thf1_f") language = FORMS[name][1];
    labelChrome();
    view.replaceChildren(root);
    document.title = (name === "Thf1_f" ? "Marivo" : root.querySelector(".title").textContent + " – Marivo");
  }

  function route() {
    const name = location.hash.slice(1);
    show(FORMS[name] ? name : "Thf1_f");
  }

  document.getElementById("language").addEventListener("click", () => {
    setLanguage(language === "de" ? "en" : "de");
  });

  MarivoCore().then(module => {
    core = module;
    window.addEventListener("hashchange", route);
    route();
    window.marivoReadyAt = performance.now(); // for the page's tests and benchmarks
    document.body.dataset.ready = "true";
  });
})();
