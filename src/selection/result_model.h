#pragma once
// The lines of the result list (ListBox1), each held as the Windows-1251
// bytes the search wrote, so that an export writes exactly those bytes. A
// search stages its lines as it finds them and publishes them to the view
// whenever it repaints, in one insertion.
#include <string_view>
#include <vector>

#include <QAbstractListModel>
#include <QByteArray>

#include "search/matched_parts.h"

namespace biblija {

// The data roles the model serves beside its display text. The line exactly as the search wrote it: Windows-1251 bytes (QByteArray).
inline constexpr int RawLineRole = Qt::UserRole + 1;
// The catalogue row of a reference line (int); -1 for every other line.
inline constexpr int BookRowRole = Qt::UserRole + 2;
// The parts of a verse text line that matched the query's words, as
// [begin, end) character positions one after the other (QList<int>).
inline constexpr int MatchedPartsRole = Qt::UserRole + 3;

class ResultModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  // The published lines only.
  int rowCount(const QModelIndex& parent = {}) const override;
  // DisplayRole: the text; RawLineRole: the bytes; BookRowRole: the
  // catalogue row of a reference line, -1 for the other lines;
  // MatchedPartsRole: the matched parts of a verse text line.
  QVariant data(const QModelIndex& index, int role) const override;

  // Removes every line, staged or published.
  void clear();
  // Keeps a line that the view does not show yet.
  void stage(std::string_view bytes, int bookRow);
  // The matched parts of the line staged last.
  void setMatchedPartsOfLastLine(const std::vector<TextRange>& parts);
  bool hasStaged() const { return published_ < int(lines_.size()); }
  // Shows the staged lines.
  void publishStaged();

 private:
  struct Line {
    qsizetype start;  // in text_
    qsizetype length;
    int bookRow;
    std::size_t partsStart = 0;  // in parts_
    std::size_t partsCount = 0;
  };
  QByteArray text_;  // every line's bytes, one after the other
  std::vector<TextRange> parts_;  // every line's matched parts, one after the other
  std::vector<Line> lines_;
  int published_ = 0;
};

}  // namespace biblija
