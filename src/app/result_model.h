#pragma once
// The lines of the result list (ListBox1), each held as the Windows-1251
// bytes the search wrote, so that an export writes exactly those bytes.
#include <vector>

#include <QAbstractListModel>
#include <QByteArray>

namespace biblija {

struct ResultLine {
  QByteArray bytes;  // Windows-1251
  int bookRow;       // catalogue row of a reference line, -1 for other lines
};

class ResultModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  // DisplayRole: the text; RawLineRole: the bytes; BookRowRole: the row.
  QVariant data(const QModelIndex& index, int role) const override;

  void clear();
  // Appends the lines in one insertion.
  void append(std::vector<ResultLine>&& lines);

 private:
  std::vector<ResultLine> lines_;
};

}  // namespace biblija
