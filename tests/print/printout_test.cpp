// The label and the fill sheet as marivo-calc writes them, read back with poppler's tools:
// the page, every text, and where ink lies on the rendered page.
#include "cli/calcrun.h"
#include "common/calendardate.h"
#include "fillplan/fillsheet.h"
#include "mixcheck/mixcheckcalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace marivo {
namespace {

constexpr double kPtPerMm = 72 / 25.4;

std::string Shell(const std::string& command) {
    FILE* p = popen(command.c_str(), "r");
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    pclose(p);
    return out;
}

std::string TempDir() {
    char name[] = "/tmp/marivo-printXXXXXX";
    return mkdtemp(name);
}

CalendarDate Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

struct Page {
    double width = 0; // pt
    double height = 0;
};

Page MediaBox(const std::string& pdf) {
    const std::string info = Shell("pdfinfo -box " + pdf);
    std::smatch m;
    Page page;
    if (std::regex_search(info, m,
                          std::regex(R"(MediaBox:\s+0\.00\s+0\.00\s+([0-9.]+)\s+([0-9.]+))"))) {
        page.width = std::stod(m[1]);
        page.height = std::stod(m[2]);
    }
    EXPECT_EQ(info.find("Pages:           1\n") != std::string::npos, true) << info;
    return page;
}

// The text with every run of white space one blank.
std::string Collapsed(const std::string& text) {
    return std::regex_replace(text, std::regex(R"(\s+)"), " ");
}

struct Word {
    std::string text;
    double xMin, yMin, xMax, yMax; // pt from the top left
};

std::vector<Word> Words(const std::string& pdf) {
    const std::string html = Shell("pdftotext -bbox " + pdf + " -");
    std::vector<Word> words;
    const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word);
         it != std::sregex_iterator(); ++it)
        words.push_back({(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                         std::stod((*it)[4])});
    return words;
}

// The page rendered in grey at `dpi`: one byte a pixel, 255 white.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
    bool Ink(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x] < 200; }
};

Raster Render(const std::string& pdf, int dpi, const std::string& dir) {
    Shell("pdftoppm -r " + std::to_string(dpi) + " -gray -singlefile " + pdf + " " + dir + "/page");
    std::ifstream in(dir + "/page.pgm", std::ios::binary);
    std::string magic;
    Raster r;
    int maxValue = 0;
    in >> magic >> r.width >> r.height >> maxValue;
    in.get();
    r.pixels.resize(static_cast<size_t>(r.width) * r.height);
    in.read(reinterpret_cast<char*>(r.pixels.data()),
            static_cast<std::streamsize>(r.pixels.size()));
    EXPECT_EQ(magic, "P5");
    return r;
}

// Whether every text of `expected` is on the page, words in their order.
void ExpectTexts(const std::string& pdf, const std::vector<std::string>& expected) {
    const std::string text = Collapsed(Shell("pdftotext -layout " + pdf + " -"));
    for (const std::string& line : expected) {
        if (!line.empty()) {
            EXPECT_NE(text.find(Collapsed(line)), std::string::npos) << line << "\n in: " << text;
        }
    }
}

struct Area {
    double x, y, w, h; // mm
    bool Holds(double px, double py, double slack) const {
        return px >= x - slack && px <= x + w + slack && py >= y - slack && py <= y + h + slack;
    }
};

// No word lies over another, none reaches within `margin` mm of its area's edge; and on the
// rendered page no ink lies outside the areas.
void ExpectInside(const std::string& pdf, const std::vector<Area>& areas, double margin,
                  const std::string& dir) {
    const std::vector<Word> words = Words(pdf);
    ASSERT_FALSE(words.empty());
    for (const Word& w : words) {
        bool inside = false;
        for (const Area& a : areas) {
            const Area inner{a.x + margin, a.y + margin, a.w - 2 * margin, a.h - 2 * margin};
            inside = inside || (inner.Holds(w.xMin / kPtPerMm, w.yMin / kPtPerMm, 0) &&
                                inner.Holds(w.xMax / kPtPerMm, w.yMax / kPtPerMm, 0));
        }
        EXPECT_TRUE(inside) << w.text << " at " << w.xMin << "," << w.yMin << " - " << w.xMax << ","
                            << w.yMax;
    }
    for (size_t i = 0; i < words.size(); ++i)
        for (size_t j = i + 1; j < words.size(); ++j) {
            const Word& a = words[i];
            const Word& b = words[j];
            const double dx = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
            const double dy = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
            EXPECT_FALSE(dx > 0.5 && dy > 0.5) << a.text << " over " << b.text;
        }
    const int dpi = 100;
    const Raster r = Render(pdf, dpi, dir);
    ASSERT_GT(r.width, 0);
    int outside = 0;
    int ink = 0;
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            if (!r.Ink(x, y))
                continue;
            ++ink;
            const double mmX = (x + 0.5) * 25.4 / dpi;
            const double mmY = (y + 0.5) * 25.4 / dpi;
            bool in = false;
            for (const Area& a : areas)
                in = in || a.Holds(mmX, mmY, 0.5);
            outside += !in;
        }
    EXPECT_GT(ink, 1000);
    EXPECT_EQ(outside, 0);
}

std::vector<std::string> LabelTexts(const MixLabel& l) {
    std::vector<std::string> texts{l.name,     l.o2,      l.he,   l.mod,
                                   l.minDepth, l.density, l.fill, l.date};
    texts.insert(texts.end(), l.writeIns.begin(), l.writeIns.end());
    return texts;
}

MixLabel ExpectedLabel(const char* o2, const char* he, const char* fill, Twin twin) {
    MixCheckTexts texts = MixCheckDefaults(twin);
    texts.O2_Edit = o2;
    texts.He_Edit = he;
    texts.Fuelldruck_Edit = fill;
    const auto out = CalculateMixCheck(texts, twin, U',');
    EXPECT_TRUE(out.values);
    return MixCheckLabel(*out.values, twin, U',', Today());
}

TEST(Label, OneLabelOf100By50) {
    const std::string dir = TempDir();
    const std::string pdf = dir + "/label.pdf";
    // Trimix 10/70 has every line: hypoxic to 5,9 m.
    const auto r = cli::Calc("check --sep , --o2 10 --he 70 --fill-pressure 232 --label " + pdf);
    ASSERT_EQ(r.status, 0) << r.out;
    const Page page = MediaBox(pdf);
    // PDF pages come in whole points: 283 x 142 pt, within 0,2 mm of 100 x 50 mm.
    EXPECT_NEAR(page.width, 100 * kPtPerMm, 0.6);
    EXPECT_NEAR(page.height, 50 * kPtPerMm, 0.6);
    const MixLabel label = ExpectedLabel("10", "70", "232", Twin::German);
    EXPECT_EQ(label.minDepth, "Mindesttiefe 5,9 m bei pO2 0,16 bar");
    ExpectTexts(pdf, LabelTexts(label));
    ExpectInside(pdf, {{0, 0, 100, 50}}, 1, dir);
}

TEST(Label, FourOnA4InEnglish) {
    const std::string dir = TempDir();
    const std::string pdf = dir + "/labels.pdf";
    const auto r = cli::Calc("check --lang en --sep , --o2 32 --label " + pdf + " --four-on-a4");
    ASSERT_EQ(r.status, 0) << r.out;
    const Page page = MediaBox(pdf);
    EXPECT_NEAR(page.width, 595.3, 0.6);
    EXPECT_NEAR(page.height, 841.9, 0.6);
    const MixLabel label = ExpectedLabel("32", "0", "", Twin::English);
    ExpectTexts(pdf, LabelTexts(label));
    // Four times: the name once a label.
    int names = 0;
    for (const Word& w : Words(pdf))
        names += w.text == "EAN32";
    EXPECT_EQ(names, 4);
    ExpectInside(pdf, {{5, 30, 100, 50}, {105, 30, 100, 50}, {5, 90, 100, 50}, {105, 90, 100, 50}},
                 0, dir);
}

// The ink of a single label keeps one margin, 4 mm, from all four edges (the write-in
// captions along the bottom edge came within 2,4 mm), and a label without a fill pressure has
// a line to write it on after its caption, as the write-ins have.
TEST(Label, EqualMarginsAndALineForTheFillPressure) {
    struct Case {
        const char* args;
        const char* fillWord; // the caption's last word
    };
    for (const Case& c :
         {Case{"--o2 10 --he 70", "Fülldruck"}, Case{"--lang en --o2 32", "pressure"}}) {
        const std::string dir = TempDir();
        const std::string pdf = dir + "/label.pdf";
        const auto r = cli::Calc(std::string("check --sep , ") + c.args + " --label " + pdf);
        ASSERT_EQ(r.status, 0) << r.out;
        const int dpi = 300;
        const Raster raster = Render(pdf, dpi, dir);
        ASSERT_GT(raster.width, 0);
        int left = raster.width, right = -1, top = raster.height, bottom = -1;
        for (int y = 0; y < raster.height; ++y)
            for (int x = 0; x < raster.width; ++x)
                if (raster.Ink(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        const double mmPerPixel = 25.4 / dpi;
        // Measured against the label's 100 x 50 mm (the page is whole points, a hair larger).
        const double margins[] = {left * mmPerPixel, 100 - (right + 1) * mmPerPixel,
                                  top * mmPerPixel, 50 - (bottom + 1) * mmPerPixel};
        for (double m : margins)
            EXPECT_NEAR(m, 4, 0.4) << c.args << ": left, right, top, bottom " << margins[0] << ", "
                                   << margins[1] << ", " << margins[2] << ", " << margins[3];

        // Right of the caption, on its baseline, a line at least 15 mm long.
        const std::vector<Word> words = Words(pdf);
        const auto caption = std::find_if(words.begin(), words.end(),
                                          [&](const Word& w) { return w.text == c.fillWord; });
        ASSERT_NE(caption, words.end()) << c.args;
        const int from = static_cast<int>(caption->xMax / kPtPerMm / mmPerPixel) + 2;
        int longest = 0;
        for (int y = static_cast<int>(caption->yMin / kPtPerMm / mmPerPixel);
             y <= static_cast<int>(caption->yMax / kPtPerMm / mmPerPixel); ++y) {
            int run = 0;
            for (int x = from; x < raster.width / 2; ++x) {
                run = raster.Ink(x, y) ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        }
        EXPECT_GT(longest * mmPerPixel, 15) << c.args;
    }
}

// No label for what is no mix: the result is printed, the refusal goes to stderr with exit
// status 5, and no file is written.
TEST(Label, RefusedForAMixThatIsNone) {
    struct Case {
        const char* args;
        const char* refusal;
    };
    for (const Case& c :
         {Case{"--o2 60 --he 50",
               "marivo-calc: Kein Etikett: O2, He und der Rest N2 müssen je zwischen 0 und 100 % "
               "liegen.\n"},
          Case{"--o2 0", "marivo-calc: Kein Etikett: ein Gemisch ohne Sauerstoff ist nicht "
                         "atembar.\n"},
          Case{"--lang en --o2 0,001 --json",
               "marivo-calc: No label: a mix without oxygen cannot be breathed.\n"}}) {
        const std::string dir = TempDir();
        const std::string pdf = dir + "/label.pdf";
        const std::string args = std::string("check --sep , ") + c.args + " --label " + pdf;
        const auto out = cli::Calc(args, "LC_ALL=de_DE.UTF-8", "2>/dev/null");
        EXPECT_EQ(out.status, 5) << c.args;
        EXPECT_TRUE(out.out.find("Ergebnis:\n") == 0 || out.out.find("{\"shown\"") == 0) << out.out;
        EXPECT_EQ(cli::Calc(args, "LC_ALL=de_DE.UTF-8", "2>&1 >/dev/null").out, c.refusal);
        EXPECT_FALSE(std::ifstream(pdf).good()) << c.args;
    }
    // A fraction typed for a percentage still gets its label, beside the warnings.
    const std::string dir = TempDir();
    const auto r = cli::Calc("check --sep , --o2 0,32 --label " + dir + "/label.pdf");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(std::ifstream(dir + "/label.pdf").good());
}

// The sheet of a Trimix 18/37/45 over 1 bar of air at 200 bar. Classic, the oxygen step gives
// 0,42 + 16,64 bar of oxygen in 18,64 bar: the analyser reads 91,5 %; with the 90,45 bar of
// helium 15,6 %.
TEST(FillSheet, EveryTextOnTheSheet) {
    struct Case {
        const char* args;
        const char* paper;
        Twin twin;
        std::optional<GergTemperatureTexts> gerg;
    };
    for (const Case& c : {Case{"", "a4", Twin::German, std::nullopt},
                          Case{"--lang en --model gerg --fill-temperature 30", "letter",
                               Twin::English, GergTemperatureTexts{"30", "20"}}}) {
        const std::string dir = TempDir();
        const std::string pdf = dir + "/sheet.pdf";
        const auto r = cli::Calc(std::string("fillplan --sep , --target-o2 18 --target-n2 37 "
                                             "--target-he 45 --sheet ") +
                                 pdf + " --paper " + c.paper + " " + c.args);
        ASSERT_EQ(r.status, 0) << r.out;
        const Page page = MediaBox(pdf);
        const bool a4 = std::string(c.paper) == "a4";
        EXPECT_NEAR(page.width, a4 ? 595.3 : 612, 0.6);
        EXPECT_NEAR(page.height, a4 ? 841.9 : 792, 0.6);

        FillPlanTexts texts = FillPlanDefaults(c.twin);
        texts.Edit1 = "18";
        texts.Edit2 = "37";
        texts.Edit3 = "45";
        const auto sheet = FillSheetOf(texts, CalculateChosenFillPlan(texts, c.gerg, c.twin, U','),
                                       c.twin, U',', Today(), "");
        ASSERT_TRUE(sheet.values);
        const FillSheet& s = *sheet.values;
        std::vector<std::string> expected{
            s.title,       s.subtitle,      s.model,          s.stepHeading, s.fillToHeading,
            s.addsHeading, s.litresHeading, s.readingHeading, s.start,       s.note};
        for (const auto& line : s.inputs) {
            expected.push_back(line.caption);
            expected.push_back(line.value);
        }
        for (const auto& step : s.steps) {
            for (const std::string& text : {step.gas, step.fillTo, step.adds, step.litres})
                expected.push_back(text);
            expected.insert(expected.end(), step.readings.begin(), step.readings.end());
        }
        expected.insert(expected.end(), s.warnings.begin(), s.warnings.end());
        expected.insert(expected.end(), s.writeIns.begin(), s.writeIns.end());
        ExpectTexts(pdf, expected);
        ASSERT_EQ(s.steps.size(), 3u);
        if (!c.gerg) {
            using Lines = std::vector<std::string>;
            EXPECT_EQ(s.steps[0].readings, Lines{"91,5 % O2"});
            EXPECT_EQ(s.steps[1].readings, (Lines{"15,6 % O2", "82,9 % He"}));
            EXPECT_EQ(s.steps[2].readings, (Lines{"18,0 % O2", "45,0 % He"}));
            EXPECT_EQ(s.steps[2].fillTo, "200,0 bar");
        }
        const std::string footer = Collapsed(Shell("pdftotext -layout " + pdf + " -"));
        EXPECT_NE(footer.find(DateText(Today(), c.twin) + " · Marivo "), std::string::npos);
        ExpectInside(pdf, {{0, 0, page.width / kPtPerMm, page.height / kPtPerMm}}, 10, dir);
    }
}

// In imperial units the sheet reads as the window: EAN40 from 15 psi of air to 3000 psi in an
// AL80 (the worked plan of the window's test: 745 psi after 731 psi of oxygen, 19,7 cu ft), the
// cylinder as rated with the litres it comes to; the accurate plan's temperatures in °F.
TEST(FillSheet, InImperialUnits) {
    const std::string dir = TempDir();
    const std::string pdf = dir + "/sheet.pdf";
    auto r =
        cli::Calc("fillplan --lang en --sep , --units imperial --sheet " + pdf + " --paper letter");
    ASSERT_EQ(r.status, 0) << r.out;
    ExpectTexts(pdf, {"target mix 40 % O2, 60 % N2, 0 % He to 3000 psi",
                      "tank 77,4 cu ft at 3000 psi = 11,1 liters water volume",
                      "21 % O2, 79 % N2, 0 % He at 15 psi", "745 psi", "731 psi", "19,7 cu ft",
                      "3000 psi", "2254 psi", "60,9 cu ft"});
    const std::string classic = Collapsed(Shell("pdftotext -layout " + pdf + " -"));
    EXPECT_EQ(classic.find(" bar "), std::string::npos) << classic;
    EXPECT_EQ(classic.find(" l "), std::string::npos) << classic;

    r = cli::Calc("fillplan --lang en --sep , --units imperial --model gerg --fill-temperature 86 "
                  "--sheet " +
                  pdf);
    ASSERT_EQ(r.status, 0) << r.out;
    ExpectTexts(pdf, {"filling at 86 °F, settled at 68 °F", "gauge at the start: 16 psi (at 86 °F)",
                      "cooled to 68 °F the full tank shows 3000 psi."});
}

// What a blender must know beside the figures goes onto the paper with them: where the gauge
// starts and what the warm readings mean with the accurate plan, a helium correction that tops
// up beyond the tank pressure, readings beyond any cylinder.
TEST(FillSheet, TheNoteTheWarmStartAndTheWarnings) {
    struct Case {
        const char* args;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"--lang en --model gerg --fill-pressure 230 --fill-temperature 40",
         {"247,5 bar", "gauge at the start: 1,1 bar (at 40 °C)",
          "Accurate plan: every reading is at 40 °C (while filling); the gauge starts at 1,1 bar "
          "(the rest pressure of 1 bar at 20 °C, warmed to 40 °C); cooled to 20 °C the full tank "
          "shows 230 bar."}},
        {"--model gerg --fill-temperature 10 --temperature 30",
         {"Manometer zu Beginn: 0,9 bar (bei 10 °C)",
          "Genaue Rechnung: jeder Druck gilt bei 10 °C (beim Füllen); das Manometer zeigt anfangs "
          "0,9 bar (die 1 bar Restdruck bei 30 °C, abgekühlt auf 10 °C); auf 30 °C erwärmt zeigt "
          "die volle Flasche 200 bar."}},
        {"--lang en --fill-pressure 230 --real-gas",
         {"241,3 bar",
          "Helium real-gas correction: the fill ends at 241,3 bar, above the tank pressure of 230 "
          "bar – tank, valve and filling panel must be rated for that pressure."}},
        {"--lang en --target-o2 21 --target-n2 79 --target-he 0 --fill-pressure 500",
         {"500,0 bar", "air: fill up to 500,0 bar – more than any diving cylinder holds (at most "
                       "450 bar); check the entries."}},
    };
    for (const Case& c : cases) {
        const std::string dir = TempDir();
        const std::string pdf = dir + "/sheet.pdf";
        const auto r = cli::Calc(std::string("fillplan --sep , --target-o2 18 --target-n2 37 "
                                             "--target-he 45 --paper a4 --sheet ") +
                                 pdf + " " + c.args);
        ASSERT_EQ(r.status, 0) << r.out;
        ExpectTexts(pdf, c.texts);
        ExpectInside(pdf, {{0, 0, 210, 297}}, 10, dir);
    }
}

TEST(FillSheet, WarningsAndNoPlan) {
    const std::string dir = TempDir();
    const std::string pdf = dir + "/sheet.pdf";
    // 40 % over 150 bar of 50 %: the oxygen step would be negative; the sheet says so.
    auto r = cli::Calc("fillplan --sep , --residual-o2 50 --residual-n2 50 --residual-pressure 150 "
                       "--sheet " +
                       pdf);
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string text = Collapsed(Shell("pdftotext -layout " + pdf + " -"));
    EXPECT_NE(text.find("negativ"), std::string::npos) << text;
    EXPECT_NE(text.find("Analysator: keine Vorhersage"), std::string::npos) << text;
    ExpectInside(pdf, {{0, 0, 210, 297}}, 10, dir);
    // A failure writes no sheet; an unwritable file is exit status 4.
    std::remove(pdf.c_str());
    r = cli::Calc("fillplan --target-o2 x --sheet " + pdf);
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(std::ifstream(pdf).good());
    r = cli::Calc("fillplan --sheet /nonexistent/dir/sheet.pdf");
    EXPECT_EQ(r.status, 4) << r.out;
    r = cli::Calc("fillplan --paper a4");
    EXPECT_EQ(r.status, 2);
}

// The blending station's sheet: each step with its source and bank, the readings to expect, a
// box to tick, the banks afterwards and the cost, in the units of the command line, all on the
// page.
TEST(BlendSheet, TheStationsPlanOnPaper) {
    const std::string dir = TempDir();
    const std::string pdf = dir + "/blend.pdf";
    // EAN32 from a compressor into a cylinder with EAN32 left: one step, whatever the order.
    const std::string fill =
        " --start-o2 32 --target-o2 32 --target-he 0 --source 'o2=32;maximum=300;price=2'";
    auto r = cli::Calc("blend --lang de --sep , --paper a4 --sheet " + pdf + fill);
    ASSERT_EQ(r.status, 0) << r.out;
    ExpectTexts(pdf, {"Füllblatt der Füllstation", "EAN32 (32 % O2, 0 % He) auf 200,0 bar",
                      "Flasche 12,0 l", "Restgas 30 bar, 32 % O2, 0 % He", "Quelle 1: Kompressor",
                      "32,0 % O2", "0,0 % He", "Quelle 1 (EAN32)", "Bank danach Kompressor",
                      "Kosten gesamt", "O2 analysiert", "Unterschrift"});
    const Page page = MediaBox(pdf);
    ExpectInside(pdf, {{0, 0, page.width / kPtPerMm, page.height / kPtPerMm}}, 10, dir);

    r = cli::Calc("blend --lang en --sep . --units imperial --paper letter --sheet " + pdf +
                  " --start-o2 32 --target-o2 32 --target-he 0"
                  " --source 'o2=32;maximum=4350;price=2'");
    ASSERT_EQ(r.status, 0) << r.out;
    ExpectTexts(pdf, {"Blending station fill sheet", "EAN32 (32 % O2, 0 % He) to 3000 psi",
                      "residual gas 435 psi", "temperatures 68 °F / 68 °F", "source 1: compressor",
                      "cost in all", "signature"});
    const std::string text = Collapsed(Shell("pdftotext -layout " + pdf + " -"));
    EXPECT_EQ(text.find(" bar"), std::string::npos) << text;
}

} // namespace
} // namespace marivo
