#include "app/notes_list_model.h"

#include <algorithm>
#include <tuple>

#include "reader/verse_notes_overlay.h"
#include "reader/verse_reference.h"

namespace biblija {
namespace {

QString reference(const notes::VerseKey& first, int lastVerse) {
  return verseReference({first.book - 1, first.chapter}, first.verse, lastVerse);
}

// A note's first line, as the list shows it.
QString firstLine(const std::string& text) {
  const QString whole = QString::fromStdString(text);
  const qsizetype end = whole.indexOf(QLatin1Char('\n'));
  return end < 0 ? whole : whole.left(end) + QStringLiteral(" ...");
}

}  // namespace

void NotesListModel::showEntries(const notes::NotesContent& content, NotesOrder order) {
  // Sorted by a key of (group, verse): the group is the folder or the colour,
  // as the order asks; the entries of no group come after the others.
  const QString kUngrouped = QStringLiteral("\uffff");
  struct Keyed {
    QString group;
    int kind;
    notes::VerseKey verse;
    Line line;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(content.bookmarks.size() + content.highlights.size() + content.notes.size());
  for (const notes::Bookmark& b : content.bookmarks)
    keyed.push_back({order == NotesOrder::ByFolder ? QString::fromStdString(b.folder) : kUngrouped, 0, b.first,
                     {b.first, QStringLiteral("Obelezivac (%1): %2")
                                   .arg(QString::fromStdString(b.folder), reference(b.first, b.lastVerse))}});
  for (const notes::Highlight& h : content.highlights)
    keyed.push_back({order == NotesOrder::ByColour ? QString::number(h.colour) : kUngrouped, 1, h.verse,
                     {h.verse, QStringLiteral("Isticanje (%1): %2")
                                   .arg(QLatin1String(VerseNotesOverlay::kHighlightColourNames[std::size_t(h.colour - 1)]), reference(h.verse, h.verse.verse))}});
  for (const notes::Note& n : content.notes)
    keyed.push_back({kUngrouped, 2, n.verse,
                     {n.verse, QStringLiteral("Beleska: %1: %2").arg(reference(n.verse, n.verse.verse), firstLine(n.text))}});
  std::stable_sort(keyed.begin(), keyed.end(), [order](const Keyed& a, const Keyed& b) {
    // By book, every kind of entry of a verse together; otherwise the group first.
    if (order == NotesOrder::ByBook) return std::tie(a.verse, a.kind) < std::tie(b.verse, b.kind);
    return std::tie(a.group, a.kind, a.verse) < std::tie(b.group, b.kind, b.verse);
  });
  beginResetModel();
  lines_.clear();
  lines_.reserve(keyed.size());
  for (Keyed& entry : keyed) lines_.push_back(std::move(entry.line));
  endResetModel();
}

int NotesListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(lines_.size()); }

QVariant NotesListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= int(lines_.size())) return {};
  const Line& line = lines_[std::size_t(index.row())];
  if (role == Qt::DisplayRole) return line.text;
  if (role == VerseRole) return QVariant::fromValue(line.verse);
  return {};
}

}  // namespace biblija
