#include "app/print_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>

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

}  // namespace

int layOutPages(QTextDocument& text, QPagedPaintDevice& device) {
  const QFontMetricsF metrics(marginFont(), &device);
  text.documentLayout()->setPaintDevice(&device);
  text.setDocumentMargin(0);
  text.setPageSize(QSizeF(device.width(), device.height() - 2 * bandHeight(metrics)));
  return text.pageCount();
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
