#pragma once
// Verse places carried from one versification to another, so that two Bibles
// that number their verses differently can be read verse against verse: the
// Psalms of a Bible numbered the Greek way (Synodal) beside those of one
// numbered the Hebrew way (KJV), Romans 14:24-26 beside 16:25-27. SWORD's
// mapping data does the work, in the SWORD plug-in; no SWORD header here.
#include <optional>
#include <string>
#include <vector>

#include "library/verse_place.h"

namespace biblija::sword {

using VersePlace = ::biblija::VersePlace;
// The places in one versification of a place in another.
using VerseTranslation = PlaceMapping;

// Carries verse places from one versification to another through SWORD's mapping data.
class VersificationMapping {
 public:
  // nullopt when the names are the same, or SWORD does not know one of them
  // (then verses align by number). Throws SwordError when the SWORD plug-in
  // cannot be loaded. Two systems that SWORD knows but holds no mapping data
  // for map each verse to the same number, where `to` has it.
  static std::optional<VersificationMapping> between(const std::string& from, const std::string& to);

  // The places in `to` that the verse `place` of `from` is: usually one,
  // several when it maps to a span (verse..verse_end expanded), none when it
  // lands in a book outside the 66 of the catalogue. Only verses that `to`
  // numbers are given: where SWORD's answer holds none, the verse is taken
  // by its number, and none when `to` does not number that either. A
  // chapter's heading (verse 0), where SWORD keeps a psalm's title, is
  // verse 1, which opens with the title in a library. A verse `from` does
  // not number is taken by its number. Cheap: a call into the loaded
  // plug-in; throws nothing but std::bad_alloc.
  std::vector<VersePlace> map(const VersePlace& place) const;

 private:
  explicit VersificationMapping(VerseTranslation translation) : translation_(std::move(translation)) {}

  VerseTranslation translation_;
};

}  // namespace biblija::sword
