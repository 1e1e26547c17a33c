#include "selection/result_lines.h"

#include <algorithm>

#include <QAbstractItemModel>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>

#include "library/cp1251.h"
#include "selection/result_model.h"

namespace biblija {
namespace {

constexpr char kLineEnd[] = "\r\n";

QByteArray rawLine(const QModelIndex& index) { return index.data(RawLineRole).toByteArray(); }

}  // namespace

QList<QByteArray> allResultLines(const QAbstractItemModel& results) {
  QList<QByteArray> lines;
  lines.reserve(results.rowCount());
  for (int row = 0; row < results.rowCount(); ++row) lines.append(rawLine(results.index(row, 0)));
  return lines;
}

QList<QByteArray> selectedResultLines(const QItemSelectionModel& selection) {
  QModelIndexList rows = selection.selectedRows();
  std::sort(rows.begin(), rows.end(),
            [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  QList<QByteArray> lines;
  lines.reserve(rows.size());
  for (const QModelIndex& index : rows) lines.append(rawLine(index));
  return lines;
}

QByteArray resultFileBytes(const QList<QByteArray>& lines) {
  QByteArray bytes;
  for (const QByteArray& line : lines) bytes += line + kLineEnd;
  return bytes;
}

QString resultClipboardText(const QList<QByteArray>& lines) {
  QString text;
  for (const QByteArray& line : lines)
    text += QString::fromStdString(cp1251ToUtf8(line.toStdString())) + QLatin1String(kLineEnd);
  return text;
}

void copyResultLines(const QList<QByteArray>& lines) {
  QGuiApplication::clipboard()->setText(resultClipboardText(lines));
}

}  // namespace biblija
