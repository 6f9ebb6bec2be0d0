#include "fonts.h"

#include <QStringList>

namespace marivo::ui {

QFont DesignFont(Face face, int pixels, int style) {
    QFont font;
    switch (face) {
    case Face::TimesNewRoman:
        font.setFamilies(
            QStringList{QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
        font.setStyleHint(QFont::Serif);
        break;
    case Face::Arial:
        font.setFamilies(QStringList{QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
        font.setStyleHint(QFont::SansSerif);
        break;
    case Face::System:
        // The classic dialog face is a bold sans serif.
        font.setFamilies(QStringList{QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
        font.setStyleHint(QFont::SansSerif);
        style |= Bold;
        break;
    }
    font.setPixelSize(pixels);
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    font.setUnderline(style & Underline);
    return font;
}

QFont BaseFont() {
    return DesignFont(Face::System, 13);
}

} // namespace marivo::ui
