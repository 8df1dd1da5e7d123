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

// Paints the pages from..to (1-based; 0, 0 for all) on a painter active on a paged device whose
// page is the printout's paper, starting a new device page between them.
void paintPages(QPainter& painter, QPagedPaintDevice& device, const std::vector<PrintedPage>& pages, int from = 0,
                int to = 0);

// Prints on a printer set up with setUpPrinter(), within the page range chosen on it. False when the
// printer cannot be started.
bool printPrintout(QPrinter& printer, const Printout& printout);

// Writes the printout to a PDF file. False when the file cannot be written.
bool writePdf(const Printout& printout, const QString& file);

} // namespace pelm
