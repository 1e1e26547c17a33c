#include "cli/reference_message.h"

#include "builder/message_text.h"
#include "references/book_names.h"
#include "search/invisible_characters.h"

namespace biblija::cli {
namespace {

using builder::shownField;

// What was typed, with what would not show written out.
std::string quoted(const std::string& text) { return "'" + shownField(withInvisiblesShown(text)) + "'"; }

std::string bookName(int row) { return std::string(bookNames(row).front()); }

}  // namespace

std::string referenceErrorMessage(const ReferenceError& error) {
  const std::string in = " in " + quoted(error.reference);
  switch (error.kind) {
    case ReferenceError::Kind::Empty:
      return "no reference given";
    case ReferenceError::Kind::MissingBook:
      return "the reference " + quoted(error.reference) + " names no book";
    case ReferenceError::Kind::UnknownBook:
      return quoted(error.word) + in + " is not the name of a book of the Bible" +
             (error.rows[0] >= 0 ? "; did you mean " + bookName(error.rows[0]) + "?" : "");
    case ReferenceError::Kind::AmbiguousBook:
      return quoted(error.word) + in + " may mean " + bookName(error.rows[0]) + " or " + bookName(error.rows[1]) +
             "; write more of the name";
    case ReferenceError::Kind::TooManySpans:
      return "the references name more than " + std::to_string(kMostSpans) +
             " chapters and spans of verses, more than the " + std::to_string(kMaxResultLines) +
             " lines of verses shown can hold; the one past them is " + quoted(error.reference);
    case ReferenceError::Kind::BadNumbers:
      break;
  }
  return "the chapter and verses" + in +
         " cannot be read; write them as 3 (a chapter), 5-7, 3,16, 3,16.18, 8,28-39, 2,1-3,5 or 3:16";
}

std::string missingVerseMessage(const VerseListing& listing) {
  const std::string place = bookName(listing.row) + " " + std::to_string(listing.chapter);
  const std::string what = listing.status == VerseListing::Status::MissingChapter
                               ? "chapter " + place
                               : "verse " + place + "," + std::to_string(listing.verse);
  return "the library has no " + what + " (" + quoted(listing.reference) + ")";
}

}  // namespace biblija::cli
