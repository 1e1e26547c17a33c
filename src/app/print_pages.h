#pragma once
// Text laid out on the pages of a printer or a PDF file: the title at the
// head of every page, the page number at its foot, margins that a printer
// keeps, black text on white paper.
#include <functional>

#include <QPageRanges>
#include <QString>
#include <QTextFormat>

class QPagedPaintDevice;
class QTextDocument;

namespace biblija {

// A block property: the block stays on one page with the block after it, as
// the lines of one hit do, unless together they are taller than a page.
inline constexpr int kKeepWithNext = QTextFormat::UserProperty + 1;

// Gives the device the margins printed pages keep.
void setPrintMargins(QPagedPaintDevice& device);

// Called after each page with the pages done and the pages in all; false
// stops the printing.
using PageDone = std::function<bool(int done, int total)>;

// Lays the text out for the device's pages: the number of pages its text
// takes; blank lines at its end take none.
int layOutPages(QTextDocument& text, QPagedPaintDevice& device);

// Lays the text out for the device's pages and paints them, page by page:
// all of them, or those the device's page ranges name (from a print dialog).
// False when the device could not be painted on or pageDone stopped it.
bool printPages(QTextDocument& text, const QString& title, QPagedPaintDevice& device,
                const PageDone& pageDone = {});

}  // namespace biblija
