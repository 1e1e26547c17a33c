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

NotesListModel::Sorted NotesListModel::sorted(notes::NotesContent content, NotesOrder order) {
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
  Sorted entries{std::move(content), {}};
  entries.lines.reserve(keyed.size());
  for (const Keyed& entry : keyed) entries.lines.push_back({entry.kind, entry.index});
  return entries;
}

void NotesListModel::show(Sorted entries) {
  beginResetModel();
  std::swap(entries_, entries);
  endResetModel();
}

const notes::VerseKey& NotesListModel::verseOf(const Line& line) const {
  switch (line.kind) {
    case Kind::Bookmark:
      return entries_.content.bookmarks[line.index].first;
    case Kind::Highlight:
      return entries_.content.highlights[line.index].verse;
    case Kind::Note:
      break;
  }
  return entries_.content.notes[line.index].verse;
}

QString NotesListModel::textOf(const Line& line) const {
  switch (line.kind) {
    case Kind::Bookmark: {
      const notes::Bookmark& b = entries_.content.bookmarks[line.index];
      return QStringLiteral("Obelezivac (%1): %2").arg(QString::fromStdString(b.folder), reference(b.first, b.lastVerse));
    }
    case Kind::Highlight: {
      const notes::Highlight& h = entries_.content.highlights[line.index];
      return QStringLiteral("Isticanje (%1): %2")
          .arg(QLatin1String(VerseNotesOverlay::kHighlightColourNames[std::size_t(h.colour - 1)]),
               reference(h.verse, h.verse.verse));
    }
    case Kind::Note:
      break;
  }
  const notes::Note& n = entries_.content.notes[line.index];
  return QStringLiteral("Beleska: %1: %2").arg(reference(n.verse, n.verse.verse), firstLine(n.text));
}

int NotesListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(entries_.lines.size()); }

QVariant NotesListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= int(entries_.lines.size())) return {};
  const Line& line = entries_.lines[std::size_t(index.row())];
  if (role == Qt::DisplayRole) return textOf(line);
  if (role == VerseRole) return QVariant::fromValue(verseOf(line));
  return {};
}

}  // namespace biblija
