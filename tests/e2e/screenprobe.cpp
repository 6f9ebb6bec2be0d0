// Grabs what the X server shows of one window into a PNG and counts the pixels of one exact
// colour in a rectangle of it, so that a test sees colours as they reach the screen.
//   screenprobe WINDOW OUT.png X Y W H R G B
// WINDOW is an X window id (decimal or 0x hex; 0 for the whole screen), the rectangle is in
// window coordinates.
// Prints the count; exit status 2 on bad arguments, 3 when the window cannot be grabbed.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 10) {
        std::fputs("usage: screenprobe WINDOW OUT.png X Y W H R G B\n", stderr);
        return 2;
    }
    bool ok = true;
    auto number = [&](int i) {
        bool good = false;
        const qulonglong v = args[i].toULongLong(&good, 0);
        ok = ok && good;
        return v;
    };
    const WId window = number(1);
    const QRect rect(int(number(3)), int(number(4)), int(number(5)), int(number(6)));
    const QColor color(int(number(7)), int(number(8)), int(number(9)));
    if (!ok || !color.isValid()) {
        std::fputs("screenprobe: arguments are no numbers\n", stderr);
        return 2;
    }

    // Qt grabs the window's place on the screen, so a box lying above it shows as it does there.
    const QImage image =
        app.primaryScreen()->grabWindow(window).toImage().convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "screenprobe: cannot grab window %s\n", qPrintable(args[1]));
        return 3;
    }
    image.save(args[2]);

    const QRect inside = rect.intersected(image.rect());
    const QRgb wanted = color.rgb();
    long count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += image.pixel(x, y) == wanted;
    std::printf("%ld\n", count);
    return 0;
}
