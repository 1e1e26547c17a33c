#include "sword/verse_translation.h"

#include <algorithm>
#include <cstring>

#include <versificationmgr.h>

#include "library/catalogue.h"

namespace biblija::sword {
namespace {

using System = ::sword::VersificationMgr::System;

const System* systemNamed(const char* name) {
  return ::sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem(name);
}

// SWORD's mapping data leads from each system to the KJVA and back; the KJV
// holds exactly the 66 books in catalogue order.
const System& kjva() {
  static const System* const system = systemNamed("KJVA");
  return *system;
}
const System& kjv() {
  static const System* const system = systemNamed("KJV");
  return *system;
}

bool isKjvOrKjva(const System& system) {
  return std::strcmp(system.getName(), "KJV") == 0 || std::strcmp(system.getName(), "KJVA") == 0;
}

bool numbers(const System& system, const char* book, int chapter, int verse) {
  const int number = system.getBookNumberByOSISName(book);  // from 1, or -1
  if (number < 1) return false;
  const ::sword::VersificationMgr::Book& numbered = *system.getBook(number - 1);
  return chapter >= 1 && chapter <= numbered.getChapterMax() && verse >= 1 && verse <= numbered.getVerseMax(chapter);
}

// The verses first..last of a chapter of the catalogue row that system numbers.
std::vector<VersePlace> numbered(const System& system, int row, int chapter, int first, int last) {
  const char* const book = kjv().getBook(row)->getOSISName();
  std::vector<VersePlace> places;
  for (int verse = first; verse <= last; ++verse)
    if (numbers(system, book, chapter, verse)) places.push_back(VersePlace{row, chapter, verse});
  return places;
}

}  // namespace

bool isKnownVersification(const std::string& name) { return systemNamed(name.c_str()) != nullptr; }

std::vector<VersePlace> translatedPlaces(const std::string& fromName, const std::string& toName,
                                         const VersePlace& place) {
  const System* const from = systemNamed(fromName.c_str());
  const System* const to = systemNamed(toName.c_str());
  if (!from || !to || place.row < 0 || place.row >= kBookCount) return {};
  const char* book = kjv().getBook(place.row)->getOSISName();
  int chapter = place.chapter;
  int verse = place.verse;
  int verseEnd = place.verse;
  // SWORD reads before its data for a book a system lacks; a verse `from`
  // does not number is taken by its number.
  if (numbers(*from, book, chapter, verse)) {
    // Through the KJVA, as SWORD's translateVerse goes between two other
    // systems, but in two calls: back from the KJVA, SWORD 1.9 takes the book
    // of the last rule of a system's last book from beyond the rule (no book
    // at all for Revelation 13:1 in Segond, Calvin and DarbyFr). Coming back,
    // a verse changes its book only when `to` lacks the book it comes from.
    if (!isKjvOrKjva(*from)) from->translateVerse(&kjva(), &book, &chapter, &verse, &verseEnd);
    const char* const kjvaBook = book;
    if (!isKjvOrKjva(*to)) kjva().translateVerse(to, &book, &chapter, &verse, &verseEnd);
    if (to->getBookNumberByOSISName(kjvaBook) > 0) book = kjvaBook;
  }
  const int row = book ? kjv().getBookNumberByOSISName(book) - 1 : -1;
  if (row < 0) return {};  // the Prayer of Azariah, Susanna, Bel, ...
  // Verse 0 is the chapter's heading, where SWORD keeps a psalm's title: in
  // a library the title opens verse 1. SWORD leaves the end 0 or below the
  // verse for a single verse.
  const int first = std::max(verse, 1);
  std::vector<VersePlace> places = numbered(*to, row, chapter, first, std::max(verseEnd, first));
  // Coming back from the KJVA, SWORD shifts the verses after a rule across
  // the chapter the rule ends in, also where its data lacks the rule that
  // ends the shift (KJV Revelation 13:2-18 become Segond 12:19-35): where
  // that lands on no verse, the verse is taken by its number.
  if (places.empty()) places = numbered(*to, place.row, place.chapter, place.verse, place.verse);
  return places;
}

}  // namespace biblija::sword
