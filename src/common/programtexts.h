#pragma once

#include "outcome.h"

#include <string_view>

namespace marivo {

// Texts of the main window and of what every calculator window shares, for every front end.
struct MainWindowTexts {
    std::string_view Label6; // description
    std::string_view Label2; // author heading
    std::string_view Label3; // name
    std::string_view Label4; // contact
    std::string_view Label5; // notice
};

inline constexpr std::string_view kProgramCaption = "MARIVO";
inline constexpr std::string_view kProgramTitle = "Marivo";                              // Label1
inline constexpr std::string_view kProgramVersionLine = "Version 1.2        27.08.1997"; // Label7
inline constexpr std::string_view kProgramCopyright = "© 2026";                          // Label8
inline constexpr std::string_view kLanguageGroup = "Sprache / language :";
inline constexpr std::string_view kLanguageGroupName = "Sprache / language";
inline constexpr std::string_view kGermanChoice = "Deutsch / German";
inline constexpr std::string_view kEnglishChoice = "Englisch / English";
inline constexpr std::string_view kMenuGasChoice = "Gaswahl";
inline constexpr std::string_view kMenuFillPlan = "BLENDA";
inline constexpr std::string_view kMenuCorrection = "Mixkorrektur";
inline constexpr std::string_view kMenuMixCheck = "Mixprüfung";
inline constexpr std::string_view kMenuBlend = "Mischstation";
inline constexpr std::string_view kMenuClose = "beenden / close";

inline constexpr MainWindowTexts kMainGermanTexts{
    .Label6 = "Programm zur Berechnung von Atemgasgemischen",
    .Label2 = "Autor:",
    .Label3 = "Marivo contributors",
    .Label4 = "Kontakt: über den Issue-Tracker des Marivo-Projekts",
    .Label5 = "Marivo ist freie Software ohne Gewährleistung: jeden Plan vor dem Tauchgang prüfen!",
};
inline constexpr MainWindowTexts kMainEnglishTexts{
    .Label6 = "program for mixgas calculations in technical diving",
    .Label2 = "Author:",
    .Label3 = "Marivo contributors",
    .Label4 = "Contact: through the Marivo project's issue tracker",
    .Label5 = "Marivo is free software without warranty: check every plan before you dive it!",
};
// The English description as the main window's activation writes it.
inline constexpr std::string_view kMainEnglishActivatedDescription =
    "software for mixgas calculations in technical diving";

constexpr const MainWindowTexts& MainWindowTextsOf(Twin twin) {
    return twin == Twin::German ? kMainGermanTexts : kMainEnglishTexts;
}

// The web page's choice of the decimal separator, which the desktop takes from the system.
struct SeparatorChoiceTexts {
    std::string_view caption;
    std::string_view comma;
    std::string_view point;
};

inline constexpr SeparatorChoiceTexts kGermanSeparatorChoice{
    .caption = "Dezimaltrennzeichen",
    .comma = "Komma (1,5)",
    .point = "Punkt (1.5)",
};
inline constexpr SeparatorChoiceTexts kEnglishSeparatorChoice{
    .caption = "decimal separator",
    .comma = "comma (1,5)",
    .point = "point (1.5)",
};

constexpr const SeparatorChoiceTexts& SeparatorChoiceTextsOf(Twin twin) {
    return twin == Twin::German ? kGermanSeparatorChoice : kEnglishSeparatorChoice;
}

// The choice of the system of units: the main window's menu and the web page's switch.
struct UnitsChoiceTexts {
    std::string_view caption;
    std::string_view metric;
    std::string_view imperial;
};

inline constexpr UnitsChoiceTexts kGermanUnitsChoice{
    .caption = "Einheiten",
    .metric = "Metrisch",
    .imperial = "Imperial",
};
inline constexpr UnitsChoiceTexts kEnglishUnitsChoice{
    .caption = "Units",
    .metric = "Metric",
    .imperial = "Imperial",
};

constexpr const UnitsChoiceTexts& UnitsChoiceTextsOf(Twin twin) {
    return twin == Twin::German ? kGermanUnitsChoice : kEnglishUnitsChoice;
}

// How a result that no longer answers the entries is described to a screen reader.
constexpr std::string_view OutOfDateNote(Twin twin) {
    return twin == Twin::German ? "veraltet: nach der letzten Berechnung geändert"
                                : "out of date: changed since the last calculation";
}

// The line an addition gives where it cannot be computed for the entries (a NotComputed
// warning): the result beside it stands as computed.
constexpr std::string_view NotComputedText(Twin twin) {
    return twin == Twin::German
               ? "Die Hinweise zu diesem Ergebnis lassen sich für diese Eingaben nicht berechnen; "
                 "das Ergebnis selbst gilt."
               : "The warnings for this result cannot be computed for these entries; the result "
                 "itself stands.";
}

} // namespace marivo
