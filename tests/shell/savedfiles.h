#pragma once

// Files the program writes, as a person saves them and reads them back.
#include "shell/windowtest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace marivo::ui::test {

// Answers the save dialog the next button opens by pressing its Save button: the file name it
// suggests, in the directory it opens in (the working directory), as a person takes it.
inline void AcceptSaveDialog(int tries = 250) {
    QTimer::singleShot(20, [tries] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* buttons = dialog ? dialog->findChild<QDialogButtonBox*>() : nullptr;
        QAbstractButton* save = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
        if (buttons && !save)
            save = buttons->button(QDialogButtonBox::Open); // the dialog relabels it
        if (!save || !save->isVisible() || !save->isEnabled()) {
            if (tries > 0)
                AcceptSaveDialog(tries - 1);
            else
                std::fprintf(stderr, "no save dialog to answer\n");
            return;
        }
        QTest::mouseClick(save, Qt::LeftButton);
    });
}

// The text of a PDF, as pdftotext reads it.
inline QString PdfText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

} // namespace marivo::ui::test
