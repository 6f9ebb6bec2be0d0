#pragma once

#include "outcome.h"

namespace marivo {

// Texts of the main window and of what every calculator window shares, for every front end.
struct MainWindowTexts {
    const char* Label6; // description
    const char* Label2; // author heading
    const char* Label3; // name
    const char* Label4; // contact
    const char* Label5; // notice
};

inline constexpr const char* kProgramCaption = "MARIVO";
inline constexpr const char* kProgramTitle = "Marivo";                              // Label1
inline constexpr const char* kProgramVersionLine = "Version 1.2        27.08.1997"; // Label7
inline constexpr const char* kProgramCopyright = "© 2026";                          // Label8
inline constexpr const char* kLanguageGroup = "Sprache / language :";
inline constexpr const char* kLanguageGroupName = "Sprache / language";
inline constexpr const char* kGermanChoice = "Deutsch / German";
inline constexpr const char* kEnglishChoice = "Englisch / English";
inline constexpr const char* kMenuGasChoice = "Gaswahl";
inline constexpr const char* kMenuFillPlan = "BLENDA";
inline constexpr const char* kMenuCorrection = "Mixkorrektur";
inline constexpr const char* kMenuMixCheck = "Mixprüfung";
inline constexpr const char* kMenuClose = "beenden / close";

inline constexpr MainWindowTexts kMainGermanTexts{
    "Programm zur Berechnung von Atemgasgemischen",
    "Autor:",
    "Marivo contributors",
    "Kontakt: über den Issue-Tracker des Marivo-Projekts",
    "Marivo ist freie Software ohne Gewährleistung: jeden Plan vor dem Tauchgang prüfen!",
};
inline constexpr MainWindowTexts kMainEnglishTexts{
    "program for mixgas calculations in technical diving",
    "Author:",
    "Marivo contributors",
    "Contact: through the Marivo project's issue tracker",
    "Marivo is free software without warranty: check every plan before you dive it!",
};
// The English description as the main window's activation writes it.
inline constexpr const char* kMainEnglishActivatedDescription =
    "software for mixgas calculations in technical diving";

constexpr const MainWindowTexts& MainWindowTextsOf(Twin twin) {
    return twin == Twin::German ? kMainGermanTexts : kMainEnglishTexts;
}

// How a result that no longer answers the entries is described to a screen reader.
constexpr const char* OutOfDateNote(Twin twin) {
    return twin == Twin::German ? "veraltet: nach der letzten Berechnung geändert"
                                : "out of date: changed since the last calculation";
}

} // namespace marivo
