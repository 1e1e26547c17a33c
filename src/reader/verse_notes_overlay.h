#pragma once
// The reader's bookmarks, highlights and notes drawn into the chapter page
// the browser shows: a highlight as a band of its colour behind the verse
// (across the row of a page set side by side), a note as a small mark at the
// end of its verse whose tool tip is the note and whose click opens it. The
// page's own verse numbers name the verses.
#include <array>
#include <functional>
#include <optional>

#include <QColor>
#include <QObject>
#include <QPoint>

#include "notes/verse_notes.h"

class QTextBlock;
class QUrl;

namespace biblija {

class WebBrowser;

class VerseNotesOverlay : public QObject {
  Q_OBJECT

 public:
  // The five highlight colours, light enough to read black text on.
  static const std::array<QColor, notes::kHighlightColours> kHighlightColours;
  // Their names, as the menus and the notes mode show them.
  static const std::array<const char*, notes::kHighlightColours> kHighlightColourNames;
  // The mark a note leaves at the end of its verse.
  static const QString kNoteMark;

  // marksOf(book, chapter) gives what a chapter shows (book 1 to 66).
  using MarksSource = std::function<notes::ChapterMarks(int book, int chapter)>;
  VerseNotesOverlay(WebBrowser* browser, MarksSource marksOf);

  // Draws the page shown anew, after its marks changed; the view stays where it is.
  void refresh();

  // The verses a command of the reader is about: those the selection
  // covers, else the verse last right-clicked, else the verses the page's
  // address marks; nullopt on a page that is no chapter, or without any.
  std::optional<notes::VerseRange> chosenVerses() const;

 signals:
  void noteClicked(notes::VerseKey verse);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void decorate(const QUrl& address);
  std::optional<notes::VerseKey> verseOfBlock(const QTextBlock& block) const;
  // The verse whose note mark is at a point of the viewport.
  std::optional<notes::VerseKey> noteMarkAt(QPoint point) const;

  WebBrowser* browser_;
  MarksSource marksOf_;
  std::optional<QPoint> rightClicked_;
  std::vector<notes::Note> shownNotes_;
};

}  // namespace biblija
Q_DECLARE_METATYPE(biblija::notes::VerseKey)
