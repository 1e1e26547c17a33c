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

}  // namespace biblija::builder
