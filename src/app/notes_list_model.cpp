#include "app/notes_list_model.h"

#include <algorithm>
#include <climits>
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

void NotesListModel::showEntries(notes::NotesContent content, NotesOrder order) {
  // Sorted by numbers alone: by book, every kind of entry of a verse
  // together; otherwise by a group (the folder or the colour, as the order
  // asks; the entries of no group after the others), then kind and verse.
  // The store gives the bookmarks by folder, so that a bookmark's place in
  // its list stands for its folder; the place keeps the store's order of
  // entries that are equal otherwise.
  struct Keyed {
    int group;
    Kind kind;
    notes::VerseKey verse;
    std::uint32_t index;
  };
  constexpr int kUngrouped = INT_MAX;
  std::vector<Keyed> keyed;
  keyed.reserve(content.bookmarks.size() + content.highlights.size() + content.notes.size());
  for (std::uint32_t i = 0; i < content.bookmarks.size(); ++i)
    keyed.push_back({order == NotesOrder::ByFolder ? int(i) : kUngrouped, Kind::Bookmark, content.bookmarks[i].first, i});
  for (std::uint32_t i = 0; i < content.highlights.size(); ++i)
    keyed.push_back({order == NotesOrder::ByColour ? content.highlights[i].colour : kUngrouped, Kind::Highlight,
                     content.highlights[i].verse, i});
  for (std::uint32_t i = 0; i < content.notes.size(); ++i)
    keyed.push_back({kUngrouped, Kind::Note, content.notes[i].verse, i});
  std::sort(keyed.begin(), keyed.end(), [order](const Keyed& a, const Keyed& b) {
    if (order == NotesOrder::ByBook) return std::tie(a.verse, a.kind, a.index) < std::tie(b.verse, b.kind, b.index);
    return std::tie(a.group, a.kind, a.verse, a.index) < std::tie(b.group, b.kind, b.verse, b.index);
  });
  beginResetModel();
  content_ = std::move(content);
  lines_.clear();
  lines_.reserve(keyed.size());
  for (const Keyed& entry : keyed) lines_.push_back({entry.kind, entry.index});
  endResetModel();
}

const notes::VerseKey& NotesListModel::verseOf(const Line& line) const {
  switch (line.kind) {
    case Kind::Bookmark:
      return content_.bookmarks[line.index].first;
    case Kind::Highlight:
      return content_.highlights[line.index].verse;
    case Kind::Note:
      break;
  }
  return content_.notes[line.index].verse;
}

QString NotesListModel::textOf(const Line& line) const {
  switch (line.kind) {
    case Kind::Bookmark: {
      const notes::Bookmark& b = content_.bookmarks[line.index];
      return QStringLiteral("Obelezivac (%1): %2").arg(QString::fromStdString(b.folder), reference(b.first, b.lastVerse));
    }
    case Kind::Highlight: {
      const notes::Highlight& h = content_.highlights[line.index];
      return QStringLiteral("Isticanje (%1): %2")
          .arg(QLatin1String(VerseNotesOverlay::kHighlightColourNames[std::size_t(h.colour - 1)]),
               reference(h.verse, h.verse.verse));
    }
    case Kind::Note:
      break;
  }
  const notes::Note& n = content_.notes[line.index];
  return QStringLiteral("Beleska: %1: %2").arg(reference(n.verse, n.verse.verse), firstLine(n.text));
}

int NotesListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(lines_.size()); }

QVariant NotesListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= int(lines_.size())) return {};
  const Line& line = lines_[std::size_t(index.row())];
  if (role == Qt::DisplayRole) return textOf(line);
  if (role == VerseRole) return QVariant::fromValue(verseOf(line));
  return {};
}

}  // namespace biblija
