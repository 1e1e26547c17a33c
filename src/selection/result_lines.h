#pragma once
// The result list's lines as the export takes them, and the two forms in
// which they leave the program: the bytes of a saved file and clipboard text.
#include <QByteArray>
#include <QList>
#include <QString>

class QAbstractItemModel;
class QItemSelectionModel;

namespace biblija {

// Every line of the result list (RawLineRole of column 0), in list order.
QList<QByteArray> allResultLines(const QAbstractItemModel& results);

// The selected lines, in list order whatever the order of selecting.
QList<QByteArray> selectedResultLines(const QItemSelectionModel& selection);

// A saved result file: each line's bytes unchanged, CR LF after every line,
// the last one included; no lines give no bytes.
QByteArray resultFileBytes(const QList<QByteArray>& lines);

// The clipboard text of the lines: each line in Unicode followed by CR LF.
QString resultClipboardText(const QList<QByteArray>& lines);

// Iskopiraj1Click: puts the lines on the clipboard as plain text, replacing
// whatever it held (an empty text when there are no lines).
void copyResultLines(const QList<QByteArray>& lines);

}  // namespace biblija
