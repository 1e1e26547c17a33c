#pragma once
// A Bible text as the builder holds it: the verses of each catalogue book,
// chapter by chapter, in Windows-1251 as the pages will carry them.
#include <array>
#include <string>
#include <vector>

#include "library/catalogue.h"

namespace biblija::builder {

// Chapter and verse numbers become three-digit page names and three-character
// verse fields, so neither may pass 999.
inline constexpr int kMaxChapterOrVerse = 999;

struct Verse {
  int number;
  std::string text;  // Windows-1251 bytes, as read (not trimmed, not escaped)
};

struct Chapter {
  int number;
  std::vector<Verse> verses;
};

// The chapters of every catalogue row in order; a row the text lacks has none.
using BibleText = std::array<std::vector<Chapter>, kBookCount>;

struct TextSize {
  int books = 0;  // that hold verses
  int chapters = 0;
  int verses = 0;
};

inline TextSize sizeOf(const BibleText& text) {
  TextSize size;
  for (const std::vector<Chapter>& book : text) {
    size.books += !book.empty();
    size.chapters += int(book.size());
    for (const Chapter& chapter : book) size.verses += int(chapter.verses.size());
  }
  return size;
}

}  // namespace biblija::builder
