#include "result_model.h"

#include <iterator>
#include <string_view>

#include "library/cp1251.h"
#include "selection/result_roles.h"

namespace biblija {

int ResultModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(lines_.size());
}

QVariant ResultModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= int(lines_.size())) return {};
  const ResultLine& line = lines_[std::size_t(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdString(
          cp1251ToUtf8(std::string_view(line.bytes.constData(), std::size_t(line.bytes.size()))));
    case RawLineRole:
      return line.bytes;
    case BookRowRole:
      return line.bookRow;
    default:
      return {};
  }
}

void ResultModel::clear() {
  if (lines_.empty()) return;
  beginResetModel();
  lines_.clear();
  endResetModel();
}

void ResultModel::append(std::vector<ResultLine>&& lines) {
  if (lines.empty()) return;
  const int first = int(lines_.size());
  beginInsertRows({}, first, first + int(lines.size()) - 1);
  lines_.insert(lines_.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
  endInsertRows();
  lines.clear();
}

}  // namespace biblija
