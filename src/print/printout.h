#pragma once

#include "common/printeddocuments.h"

#include <QLocale>
#include <QString>

class QPagedPaintDevice;

// The cylinder label and the fill sheet on paper or as PDF. The texts come whole from the
// calculators' cores; this only lays them out, in millimetres.
namespace marivo::print {

enum class LabelSheet {
    Single,   // one label of 100 x 50 mm, a page of its own (label printers)
    FourOnA4, // four copies on an A4 sheet, with thin cutting frames
};

enum class Paper { A4, Letter };

// Letter where the locale's territory uses it (CLDR's paperSize data: the Americas from
// Canada to Chile and the Philippines), A4 elsewhere.
Paper PaperOf(const QLocale& locale);

// Sets the device's page for the label or the sheet (size, orientation, no margins).
void SetUpLabelPage(QPagedPaintDevice& device, LabelSheet sheet);
void SetUpSheetPage(QPagedPaintDevice& device, Paper paper);

// Paints on a device set up as above (a PDF writer or a printer).
void PaintLabels(QPagedPaintDevice& device, LabelSheet sheet, const MixLabel& label);
void PaintSheet(QPagedPaintDevice& device, const FillSheet& sheet);

// Writes a PDF; false with `error` set where the file cannot be written.
bool WriteLabelPdf(const QString& path, LabelSheet sheet, const MixLabel& label, QString* error);
bool WriteSheetPdf(const QString& path, Paper paper, const FillSheet& sheet, QString* error);

// This version of Marivo, for the fill sheet's footer.
QString MarivoVersion();

} // namespace marivo::print
