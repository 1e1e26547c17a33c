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

}  // namespace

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
  // A head line, a rule and a gap above the text; a gap and the page number below it.
  const double band = lineHeight * 2.5;
  const QSizeF body(width, device.height() - 2 * band);

  text.documentLayout()->setPaintDevice(&device);
  text.setDocumentMargin(0);
  text.setPageSize(body);
  const int pages = text.pageCount();
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, Qt::black);
  for (int page = 0; page < pages; ++page) {
    if (page > 0 && !device.newPage()) return false;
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
    if (pageDone && !pageDone(page + 1, pages)) return false;
  }
  return painter.end();
}

}  // namespace biblija
