#include "printout.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace marivo::print {

namespace {

QString Q(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Draws in millimetres on a device of any resolution.
class MmPainter {
public:
    explicit MmPainter(QPagedPaintDevice& device)
        : painter_(&device), dotsPerMm_(device.logicalDpiX() / 25.4) {
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setRenderHint(QPainter::TextAntialiasing);
    }

    QPainter& painter() { return painter_; }

    QRectF Rect(double x, double y, double w, double h) const {
        return {x * dotsPerMm_, y * dotsPerMm_, w * dotsPerMm_, h * dotsPerMm_};
    }

    static QFont Font(bool bold) {
        QFont font;
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                          QStringLiteral("DejaVu Sans")});
        font.setStyleHint(QFont::SansSerif);
        font.setBold(bold);
        return font;
    }

    // Text in a box: `heightMm` is the font's cap-to-descender size; it shrinks until the text
    // fits the box's width, so that nothing is cut off. Returns the text's width and the depth
    // of its baseline below `y`, in mm.
    QSizeF Text(double x, double y, double w, double heightMm, const QString& text, bool bold,
                Qt::Alignment align = Qt::AlignLeft) {
        QFont font = Font(bold);
        int pixels = std::max(1, static_cast<int>(heightMm * dotsPerMm_));
        font.setPixelSize(pixels);
        const double width = w * dotsPerMm_;
        while (pixels > 1 &&
               QFontMetricsF(font, painter_.device()).horizontalAdvance(text) > width) {
            pixels = pixels * 95 / 100;
            font.setPixelSize(pixels);
        }
        painter_.setFont(font);
        const QFontMetricsF metrics(font, painter_.device());
        painter_.drawText(QRectF(x * dotsPerMm_, y * dotsPerMm_, width, metrics.height()),
                          static_cast<int>(align | Qt::AlignTop), text);
        return {metrics.horizontalAdvance(text) / dotsPerMm_, metrics.ascent() / dotsPerMm_};
    }

    // The height in mm of a line of text at `heightMm`.
    double LineHeight(double heightMm) const {
        QFont font = Font(false);
        font.setPixelSize(std::max(1, static_cast<int>(heightMm * dotsPerMm_)));
        return QFontMetricsF(font, painter_.device()).height() / dotsPerMm_;
    }

    void Line(double x1, double y1, double x2, double y2, double widthMm, const QColor& colour) {
        painter_.setPen(QPen(colour, widthMm * dotsPerMm_));
        painter_.drawLine(QPointF(x1 * dotsPerMm_, y1 * dotsPerMm_),
                          QPointF(x2 * dotsPerMm_, y2 * dotsPerMm_));
        painter_.setPen(Qt::black);
    }

    void Box(double x, double y, double w, double h, double widthMm, const QColor& colour) {
        painter_.setPen(QPen(colour, widthMm * dotsPerMm_));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(Rect(x, y, w, h));
        painter_.setPen(Qt::black);
    }

private:
    QPainter painter_;
    double dotsPerMm_;
};

constexpr double kLabelWidth = 100;
constexpr double kLabelHeight = 50;

// One label with its top left corner at (x, y) mm. From the top: the name, the shares as
// analysed, the MOD, the minimum depth, the density depths, fill pressure and date, and the
// lines to write on.
void DrawLabel(MmPainter& p, double x, double y, const MixLabel& label) {
    const double margin = 4;
    const double left = x + margin;
    const double width = kLabelWidth - 2 * margin;
    double top = y + 2.5;
    p.Text(left, top, width * 0.55, 9, Q(label.name), true);
    p.Text(left + width * 0.55, top + 1, width * 0.45, 4.6, Q(label.o2), true, Qt::AlignRight);
    p.Text(left + width * 0.55, top + 6.2, width * 0.45, 4.6, Q(label.he), true, Qt::AlignRight);
    top += p.LineHeight(9) + 0.3;
    p.Text(left, top, width, 4.6, Q(label.mod), true);
    top += p.LineHeight(4.6);
    if (!label.minDepth.empty()) {
        p.Text(left, top, width, 3.4, Q(label.minDepth), true);
        top += p.LineHeight(3.4);
    }
    p.Text(left, top, width, 2.9, Q(label.density), false);
    top += p.LineHeight(2.9) + 0.2;
    const QSizeF fill = p.Text(left, top, width * 0.5, 3.2, Q(label.fill), true);
    if (label.fillToWriteIn) // a line to write the pressure on, as the write-ins below have
        p.Line(left + fill.width() + 1.5, top + fill.height(), left + width * 0.5 - 3,
               top + fill.height(), 0.2, Qt::black);
    p.Text(left + width * 0.5, top, width * 0.5, 3.2, Q(label.date), true, Qt::AlignRight);
    // The write-in lines along the bottom edge, their captions' ink ending at the margin, as
    // the text does at the other three edges.
    const double lineY = y + kLabelHeight - margin - 2.9;
    const double column = width / static_cast<double>(label.writeIns.size());
    for (std::size_t i = 0; i < label.writeIns.size(); ++i) {
        const double cx = left + static_cast<double>(i) * column;
        p.Line(cx, lineY, cx + column - 2, lineY, 0.2, Qt::black);
        p.Text(cx, lineY + 0.4, column - 2, 2.3, Q(label.writeIns[i]), false);
    }
}

} // namespace

Paper PaperOf(const QLocale& locale) {
    switch (locale.territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Belize:
    case QLocale::Guatemala:
    case QLocale::ElSalvador:
    case QLocale::Nicaragua:
    case QLocale::CostaRica:
    case QLocale::Panama:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::Chile:
    case QLocale::PuertoRico:
    case QLocale::Philippines:
        return Paper::Letter;
    default:
        return Paper::A4;
    }
}

void SetUpLabelPage(QPagedPaintDevice& device, LabelSheet sheet) {
    if (sheet == LabelSheet::Single)
        device.setPageLayout(
            QPageLayout(QPageSize(QSizeF(kLabelWidth, kLabelHeight), QPageSize::Millimeter,
                                  QStringLiteral("Label 100 x 50 mm"), QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    else
        device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

void SetUpSheetPage(QPagedPaintDevice& device, Paper paper) {
    device.setPageLayout(
        QPageLayout(QPageSize(paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter),
                    QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

void PaintLabels(QPagedPaintDevice& device, LabelSheet sheet, const MixLabel& label) {
    MmPainter p(device);
    if (sheet == LabelSheet::Single) {
        DrawLabel(p, 0, 0, label);
        return;
    }
    // Two by two, centred on A4 (210 x 297 mm), each in a thin grey frame to cut along.
    const double left = (210 - 2 * kLabelWidth) / 2;
    const double top = 30;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col) {
            const double x = left + col * kLabelWidth;
            const double y = top + row * (kLabelHeight + 10);
            p.Box(x, y, kLabelWidth, kLabelHeight, 0.15, QColor(160, 160, 160));
            DrawLabel(p, x, y, label);
        }
}

void PaintSheet(QPagedPaintDevice& device, const FillSheet& s) {
    const QSizeF page = device.pageLayout().fullRect(QPageLayout::Millimeter).size();
    const double margin = 18;
    const double width = page.width() - 2 * margin;
    const double bottom = page.height() - margin;
    MmPainter p(device);
    double y = margin;
    const auto room = [&](double needed) {
        if (y + needed > bottom - 8) {
            device.newPage();
            y = margin;
        }
    };

    p.Text(margin, y, width, 9, Q(s.title), true);
    y += p.LineHeight(9);
    p.Text(margin, y, width, 5, Q(s.subtitle), true);
    y += p.LineHeight(5) + 3;
    const double captionWidth = width * 0.35;
    for (const FillSheet::Line& line : s.inputs) {
        p.Text(margin, y, captionWidth, 3.8, Q(line.caption), false);
        p.Text(margin + captionWidth, y, width - captionWidth, 3.8, Q(line.value), true);
        y += p.LineHeight(3.8);
    }
    p.Text(margin, y + 1, width, 3.5, Q(s.model), false);
    y += p.LineHeight(3.5) + 5;

    // The schedule: a box to tick, the gas, the fill-to reading in large figures, what the
    // step adds, its free gas and the analyser's reading after it.
    const double columns[] = {0, 12, 40, 95, 125, 148}; // mm from the margin
    const auto at = [&](int i) { return margin + columns[i]; };
    const auto widthOf = [&](int i) {
        return (i + 1 < static_cast<int>(std::size(columns)) ? columns[i + 1] : width) -
               columns[i] - 2;
    };
    p.Text(at(1), y, widthOf(1), 3.2, Q(s.stepHeading), true);
    p.Text(at(2), y, widthOf(2), 3.2, Q(s.fillToHeading), true);
    p.Text(at(3), y, widthOf(3), 3.2, Q(s.addsHeading), true);
    p.Text(at(4), y, widthOf(4), 3.2, Q(s.litresHeading), true);
    p.Text(at(5), y, widthOf(5), 3.2, Q(s.readingHeading), true);
    y += p.LineHeight(3.2) + 1;
    p.Line(margin, y, margin + width, y, 0.3, Qt::black);
    if (!s.start.empty()) {
        y += 1.5;
        p.Text(at(1), y, width - columns[1], 4.2, Q(s.start), true);
        y += p.LineHeight(4.2);
    }
    for (const FillSheet::Step& step : s.steps) {
        const double rowHeight = p.LineHeight(10) + 3;
        room(rowHeight);
        y += 1.5;
        p.Box(at(0) + 1, y + 2, 7, 7, 0.4, Qt::black);
        p.Text(at(1), y + 2, widthOf(1), 6, Q(step.gas), true);
        p.Text(at(2), y, widthOf(2), 10, Q(step.fillTo), true);
        p.Text(at(3), y + 3, widthOf(3), 4.2, Q(step.adds), false);
        p.Text(at(4), y + 3, widthOf(4), 4.2, Q(step.litres), false);
        if (!step.cost.empty())
            p.Text(at(4), y + 3 + p.LineHeight(4.2), widthOf(4), 4.2, Q(step.cost), false);
        // One line a gas, so that each reads as large as the one before it.
        double readingTop = y + (step.readings.size() > 1 ? 1 : 3);
        for (const std::string& reading : step.readings) {
            p.Text(at(5), readingTop, widthOf(5), 4.2, Q(reading), true);
            readingTop += p.LineHeight(4.2);
        }
        y += rowHeight;
        p.Line(margin, y, margin + width, y, 0.15, QColor(120, 120, 120));
    }
    y += 4;
    for (const FillSheet::Line& line : s.totals) {
        room(p.LineHeight(3.8));
        p.Text(margin, y, captionWidth, 3.8, Q(line.caption), false);
        p.Text(margin + captionWidth, y, width - captionWidth, 3.8, Q(line.value), true);
        y += p.LineHeight(3.8);
    }
    if (!s.totals.empty())
        y += 3;
    // A long line wraps within the page's width: the note in black, the warnings in red.
    const auto paragraph = [&](const std::string& text, bool bold, const QColor& colour) {
        QFont font = MmPainter::Font(bold);
        const double dpmm = device.logicalDpiX() / 25.4;
        font.setPixelSize(static_cast<int>(3.4 * dpmm));
        const QRectF box(margin * dpmm, 0, width * dpmm, 1e6);
        const QRectF needed = QFontMetricsF(font, &device)
                                  .boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft, Q(text));
        room(needed.height() / dpmm + 1);
        p.painter().setFont(font);
        p.painter().setPen(colour);
        p.painter().drawText(QRectF(margin * dpmm, y * dpmm, width * dpmm, needed.height()),
                             Qt::TextWordWrap | Qt::AlignLeft, Q(text));
        p.painter().setPen(Qt::black);
        y += needed.height() / dpmm + 1.5;
    };
    if (!s.note.empty())
        paragraph(s.note, false, Qt::black);
    for (const std::string& warning : s.warnings)
        paragraph(warning, true, QColor(200, 0, 0));
    // The lines to write on, two to a row.
    room(2 * 14);
    y += 6;
    const double half = width / 2;
    for (std::size_t i = 0; i < s.writeIns.size(); ++i) {
        const double x = margin + static_cast<double>(i % 2) * half;
        const double lineY = y + static_cast<double>(i / 2) * 14 + 8;
        p.Line(x, lineY, x + half - 8, lineY, 0.3, Qt::black);
        p.Text(x, lineY + 0.8, half - 8, 3.2, Q(s.writeIns[i]), false);
    }
    p.Text(margin, bottom - p.LineHeight(2.8), width, 2.8, Q(s.footer), false);
}

namespace {

template <class Paint> bool WritePdf(const QString& path, QString* error, Paint&& paint) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Marivo ") + MarivoVersion());
        writer.setResolution(600);
        paint(writer);
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

bool WriteLabelPdf(const QString& path, LabelSheet sheet, const MixLabel& label, QString* error) {
    return WritePdf(path, error, [&](QPdfWriter& writer) {
        writer.setTitle(Q(label.name));
        SetUpLabelPage(writer, sheet);
        PaintLabels(writer, sheet, label);
    });
}

bool WriteSheetPdf(const QString& path, Paper paper, const FillSheet& sheet, QString* error) {
    return WritePdf(path, error, [&](QPdfWriter& writer) {
        writer.setTitle(Q(sheet.title));
        SetUpSheetPage(writer, paper);
        PaintSheet(writer, sheet);
    });
}

QString MarivoVersion() {
    return QStringLiteral(MARIVO_VERSION);
}

} // namespace marivo::print
