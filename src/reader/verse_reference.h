#pragma once
// Where a page of the library stands and how a reader writes a reference to
// its verses, in the Serbian style: "Јован 3,16", "Јован 3,16-18".
#include <optional>

#include <QString>

class QTextCursor;

namespace biblija {

struct ChapterPlace {
  int row;  // catalogue row of the book
  int chapter;
};

// The book and chapter of a chapter page, from its path: the book's folder
// ("43_JVN", in any letter case) and the page's name ("43JVN003.htm").
// nullopt for any other file (the contents page, a page outside the library).
std::optional<ChapterPlace> chapterOfPage(const QString& path);

// The short name readers cite a book by ("1. Мојсијева", "Јован", "1. Петрова").
QString citedBookName(int row);

// "Јован 3" for a chapter; with verses "Јован 3,16", or "Јован 3,16-18" for a span.
QString chapterReference(const ChapterPlace& place);
QString verseReference(const ChapterPlace& place, int firstVerse, int lastVerse);

// The text a selection of a chapter page copies: the selected text, one line
// per paragraph, followed by the reference of the verses it covers in
// parentheses ("Јер Богу тако омиље свијет … (Јован 3,16)"). A selection
// within one verse leaves out that verse's number; over several verses the
// numbers stay, to show where each begins. On a page set side by side with
// a second Bible, a selection across cells takes the cells it spans, and the
// reference is that of the page's own verses among them, else that of the
// second Bible's, by its numbering. Without a place, or when the selection
// covers no verse, the text alone.
QString textWithReference(const QTextCursor& selection, const std::optional<ChapterPlace>& place);

}  // namespace biblija
