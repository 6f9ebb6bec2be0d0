#pragma once

#include <QFont>

namespace marivo::ui {

// The faces the window designs name. Where a face is not installed, fontconfig's metric
// aliases (Liberation Serif and Sans) stand in with the same widths.
enum class Face { TimesNewRoman, Arial, System };

enum FontStyle { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };

QFont DesignFont(Face face, int pixels, int style = Regular);

// The base font of every window: "System" at 13 pixels.
QFont BaseFont();

} // namespace marivo::ui
