#include "app/print_pages.h"

#include <cmath>
#include <utility>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "controls/window_style.h"

namespace biblija {
namespace {

// The head and foot lines: the list's typeface, small.
QFont marginFont() {
  QFont font = arialFont(12);
  font.setPointSizeF(9);
  return font;
}

// The bands above and below the text on each page: a head line, a rule and
// a gap above it; a gap and the page number below it.
double bandHeight(const QFontMetricsF& metrics) { return metrics.height() * 2.5; }

// The block's lines, laid out first: the document is laid out lazily.
const QTextLayout& linesOf(const QTextBlock& block) {
  block.document()->documentLayout()->blockBoundingRect(block);
  return *block.layout();
}

// Where a line of the block begins, from the top of the document.
double lineTop(const QTextBlock& block, int line) {
  const double blockTop = block.document()->documentLayout()->blockBoundingRect(block).top();
  return blockTop + block.layout()->lineAt(line).y();
}

double linesHeight(const QTextBlock& block) {
  const QTextLayout& lines = linesOf(block);
  double height = 0;
  for (int line = 0; line < lines.lineCount(); ++line) height += lines.lineAt(line).height();
  return height;
}

int pageOf(double top, double pageHeight) { return int(top / pageHeight); }

// The page of the block's last line.
int lastPageOf(const QTextBlock& block, double pageHeight) {
  const int lines = linesOf(block).lineCount();
  return pageOf(lineTop(block, std::max(lines - 1, 0)), pageHeight);
}

// The height of the run of blocks from first that keep with the next, and
// the last of them.
std::pair<QTextBlock, double> runFrom(const QTextBlock& first) {
  QTextBlock last = first;
  double height = linesHeight(first);
  while (last.blockFormat().boolProperty(kKeepWithNext) && last.next().isValid()) {
    last = last.next();
    height += linesHeight(last);
  }
  return {last, height};
}

// Moves each run of blocks that keep with the next to the top of the next
// page where it would be split between two, unless it is taller than a
// page. The pages are worked out here the way the layout fills them, a line
// that would cross a page's end going to the next page, and the breaks are
// put in at once: the layout, lazy, would lay out the rest of the document
// anew after each.
void keepRunsOnPages(QTextDocument& text, double pageHeight) {
  std::vector<QTextBlock> moved;
  double top = 0;  // of the next line
  const auto nextPage = [pageHeight](double y) { return (std::floor(y / pageHeight) + 1) * pageHeight; };
  for (QTextBlock first = text.begin(); first.isValid();) {
    if (first.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore && top > 0)
      top = nextPage(top - 1e-6);  // a break put in before
    const auto [last, height] = runFrom(first);
    if (last != first && height <= pageHeight && top + height > nextPage(top)) {
      moved.push_back(first);
      top = nextPage(top);
    }
    for (QTextBlock block = first;; block = block.next()) {
      const QTextLayout& lines = linesOf(block);
      for (int line = 0; line < lines.lineCount(); ++line) {
        const double lineHeight = lines.lineAt(line).height();
        if (top + lineHeight > nextPage(top)) top = nextPage(top);
        top += lineHeight;
      }
      if (block == last) break;
    }
    first = last.next();
  }
  if (moved.empty()) return;
  QTextCursor edit(&text);
  edit.beginEditBlock();
  for (const QTextBlock& block : moved) {
    QTextBlockFormat format = block.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).setBlockFormat(format);
  }
  edit.endEditBlock();
}

// The pages up to the last block that holds more than blanks.
int pagesWithText(const QTextDocument& text, double pageHeight) {
  for (QTextBlock block = text.lastBlock(); block.isValid(); block = block.previous())
    if (!block.text().trimmed().isEmpty() || block.text().contains(QChar::ObjectReplacementCharacter))
      return lastPageOf(block, pageHeight) + 1;
  return 1;
}

}  // namespace

int layOutPages(QTextDocument& text, QPagedPaintDevice& device) {
  const QFontMetricsF metrics(marginFont(), &device);
  text.documentLayout()->setPaintDevice(&device);
  text.setDocumentMargin(0);
  const double pageHeight = device.height() - 2 * bandHeight(metrics);
  text.setPageSize(QSizeF(device.width(), pageHeight));
  keepRunsOnPages(text, pageHeight);
  const int pages = text.pageCount();  // lays the whole text out
  return std::min(pagesWithText(text, pageHeight), pages);
}

void setPrintMargins(QPagedPaintDevice& device) {
  device.setPageMargins(QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter);
}

bool printPages(QTextDocument& text, const QString& title, QPagedPaintDevice& device, const PageDone& pageDone) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const QFont font = marginFont();
  const QFontMetricsF metrics(font, &device);
  const double width = device.width();
  const double lineHeight = metrics.height();
  const double band = bandHeight(metrics);
  const int pages = layOutPages(text, device);
  const QSizeF body = text.pageSize();
  const QPageRanges wanted = device.pageRanges();
  QList<int> printed;
  for (int page = 0; page < pages; ++page)
    if (wanted.isEmpty() || wanted.contains(page + 1)) printed.append(page);

  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, Qt::black);
  for (qsizetype i = 0; i < printed.size(); ++i) {
    const int page = printed[i];
    if (i > 0 && !device.newPage()) return false;
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, width, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(title, Qt::ElideRight, width));
    painter.setPen(QPen(Qt::darkGray, 0));
    painter.drawLine(QPointF(0, lineHeight * 1.4), QPointF(width, lineHeight * 1.4));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, band + body.height() + band - lineHeight, width, lineHeight),
                     Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("%1 / %2").arg(page + 1).arg(pages));

    painter.save();
    painter.translate(0, band - page * body.height());
    const QRectF shown(QPointF(0, page * body.height()), body);
    painter.setClipRect(shown);
    // A paragraph moved to the next page begins on this one: the lines that
    // begin at the page's lower edge are not drawn here, not even clipped.
    context.clip = shown.adjusted(0, 0, 0, -1);
    text.documentLayout()->draw(&painter, context);
    painter.restore();
    if (pageDone && !pageDone(int(i) + 1, int(printed.size()))) return false;
  }
  return painter.end();
}

}  // namespace biblija
