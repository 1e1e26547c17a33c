#include "selection/result_model.h"

#include "library/cp1251.h"

namespace biblija {

int ResultModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : published_; }

QVariant ResultModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= published_) return {};
  const Line& line = lines_[std::size_t(index.row())];
  const char* bytes = text_.constData() + line.start;
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdString(cp1251ToUtf8(std::string_view(bytes, std::size_t(line.length))));
    case RawLineRole:
      return QByteArray(bytes, line.length);
    case BookRowRole:
      return line.bookRow;
    case MatchedPartsRole: {
      QList<int> bounds;
      for (std::size_t i = line.partsStart; i < line.partsStart + line.partsCount; ++i)
        bounds << int(parts_[i].begin) << int(parts_[i].end);
      return QVariant::fromValue(bounds);
    }
    default:
      return {};
  }
}

void ResultModel::clear() {
  beginResetModel();
  text_.clear();
  lines_.clear();
  parts_.clear();
  published_ = 0;
  endResetModel();
}

void ResultModel::stage(std::string_view bytes, int bookRow) {
  lines_.push_back({text_.size(), qsizetype(bytes.size()), bookRow});
  text_.append(bytes.data(), qsizetype(bytes.size()));
}

void ResultModel::setMatchedPartsOfLastLine(const std::vector<TextRange>& parts) {
  Line& line = lines_.back();
  line.partsStart = parts_.size();
  line.partsCount = parts.size();
  parts_.insert(parts_.end(), parts.begin(), parts.end());
}

void ResultModel::publishStaged() {
  if (!hasStaged()) return;
  beginInsertRows({}, published_, int(lines_.size()) - 1);
  published_ = int(lines_.size());
  endInsertRows();
}

}  // namespace biblija
