// The floor for start-up: one maximised Qt main window with a four-item menu bar, nothing else.
#include "startupprobe.h"

#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* item : {"Gaswahl", "BLENDA", "Mixkorrektur", "beenden / close"})
        window.menuBar()->addAction(QString::fromLatin1(item));
    window.showMaximized();
    marivo::bench::ExitOnFirstPaint();
    return app.exec();
}
