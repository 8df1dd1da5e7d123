#pragma once

#include "PrintLayout.h"

#include <QString>

class QFont;
class QPainter;
class QPagedPaintDevice;
class QPaintDevice;
class QPrinter;
class QSizeF;

namespace pelm {

// The one painter of printouts: the preview, the printer and PDF files all go through it, so that
// what the staff see is what prints.

// Gives the printer the printout's paper (size and orientation) with no margins of its own: the
// printout places everything from the paper's corner.
void setUpPrinter(QPrinter& printer, const Printout& printout);

// A label's text as it goes into its box: no text ever prints outside a label's box. A label that
// wraps breaks into as many lines as the box's height holds; the text that does not fit ends on a
// whole character with "…" (the last line that fits, or the one line of a label that does not wrap).
struct PrintedText {
    QString text;         // the lines as they print, joined by '\n'
    bool whole = true;    // all of the text is there
    // The room the whole text needs, in the box's units: its widest line (as it breaks when it
    // wraps in the box's width) and its lines' height.
    double width = 0;
    double height = 0;
};

// The text in a box of that size (in the device's dots), measured with the font on that device.
PrintedText fitText(const QString& text, const QFont& font, const QPaintDevice* device, const QSizeF& boxDots,
                   bool wordWrap);
// A label as a printer (and a PDF file) prints it, at 600 dots to the inch; the room in millimetres.
PrintedText fitLabel(const PrintItem& label);

// Paints one page, the painter's coordinates being dots (so many to the millimetre) from the paper's
// top-left corner. The fonts are sized for those dots whatever device the painter is on, so that a
// page looks alike on a printer, in a PDF file and in the preview. Every label prints its fitText().
void paintPage(QPainter& painter, const PrintedPage& page, double dotsPerMmX, double dotsPerMmY);

// Paints the pages from..to (1-based; 0, 0 for all) on a painter active on a paged device whose
// page is the printout's paper, starting a new device page between them; each page is placed as it
// is painted.
void paintPages(QPainter& painter, QPagedPaintDevice& device, const PageLayout& pages, int from = 0, int to = 0);

// Prints on a printer set up with setUpPrinter(), within the page range chosen on it. False when the
// printer cannot be started.
bool printPrintout(QPrinter& printer, const Printout& printout);

// Writes the printout to a PDF file. False when the file cannot be written.
bool writePdf(const Printout& printout, const QString& file);

} // namespace pelm
