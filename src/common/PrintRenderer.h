#pragma once

#include "PrintLayout.h"

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace pelm {

// The one painter of printouts: the preview, the printer and PDF files all go through it, so that
// what the staff see is what prints.

// Gives the printer the printout's paper (size and orientation) with no margins of its own: the
// printout places everything from the paper's corner.
void setUpPrinter(QPrinter& printer, const Printout& printout);

// Paints one page, the painter's coordinates being dots (so many to the millimetre) from the paper's
// top-left corner. The fonts are sized for those dots whatever device the painter is on, so that a
// page looks alike on a printer, in a PDF file and in the preview. The text of a label that keeps
// inside its box (a list cell) and does not fit ends on a whole character with "…".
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
