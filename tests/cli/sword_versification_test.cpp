// Verse places carried between versifications by SWORD's mapping data,
// through the plug-in as the window carries them.
#include <gtest/gtest.h>

#include "sword/versification_mapping.h"

namespace biblija::testing {
namespace {

using sword::VersePlace;
using sword::VersificationMapping;
using Places = std::vector<VersePlace>;

// Catalogue rows.
constexpr int kGenesis = 0, kLeviticus = 2, kPsalms = 18, kDaniel = 26, kJoel = 28, kMalachi = 38, kMatthew = 39,
              kRomans = 44, kThirdJohn = 63, kRevelation = 65;

struct Case {
  const char* from;
  const char* to;
  VersePlace place;
  Places places;
};

void expectMapped(const Case& c) {
  const std::optional<VersificationMapping> mapping = VersificationMapping::between(c.from, c.to);
  ASSERT_TRUE(mapping) << c.from << " " << c.to;
  const Places places = mapping->map(c.place);
  EXPECT_EQ(places, c.places) << c.from << " " << c.place.row << " " << c.place.chapter << ":" << c.place.verse
                              << " to " << c.to << ": " << places.size() << " places, the first "
                              << (places.empty() ? "" : std::to_string(places[0].chapter) + ":" +
                                                            std::to_string(places[0].verse));
}

TEST(VersificationMapping, CarriesVersesThroughSwordsMappingDataBothWays) {
  const Case cases[] = {
      // The Psalms numbered the Greek way, a title as verse 1, against the Hebrew way with the title in verse 1.
      {"Synodal", "KJV", {kPsalms, 3, 1}, {{kPsalms, 3, 1}}},
      {"Synodal", "KJV", {kPsalms, 3, 2}, {{kPsalms, 3, 1}}},
      {"KJV", "Synodal", {kPsalms, 3, 1}, {{kPsalms, 3, 2}}},
      {"Synodal", "KJV", {kPsalms, 9, 22}, {{kPsalms, 10, 1}}},
      {"KJV", "Synodal", {kPsalms, 10, 1}, {{kPsalms, 9, 22}}},
      {"KJV", "Synodal", {kPsalms, 10, 18}, {{kPsalms, 9, 39}}},
      {"Synodal", "KJV", {kPsalms, 50, 1}, {{kPsalms, 51, 1}}},  // a title of two verses
      {"Synodal", "KJV", {kPsalms, 50, 3}, {{kPsalms, 51, 1}}},
      {"KJV", "Synodal", {kPsalms, 51, 1}, {{kPsalms, 50, 3}}},
      {"KJV", "Synodal", {kPsalms, 112, 1}, {{kPsalms, 111, 1}}},
      {"KJV", "Vulg", {kPsalms, 51, 1}, {{kPsalms, 50, 1}, {kPsalms, 50, 2}, {kPsalms, 50, 3}}},
      {"KJV", "Vulg", {kPsalms, 4, 8}, {{kPsalms, 4, 9}, {kPsalms, 4, 10}}},
      // The doxology at the end of Romans 14 or 16.
      {"Synodal", "KJV", {kRomans, 14, 24}, {{kRomans, 16, 25}}},
      {"Synodal", "KJV", {kRomans, 14, 26}, {{kRomans, 16, 27}}},
      {"KJV", "Synodal", {kRomans, 16, 25}, {{kRomans, 14, 24}}},
      // A verse split in two, and both halves back into one.
      {"Synodal", "KJV", {kLeviticus, 14, 55}, {{kLeviticus, 14, 55}, {kLeviticus, 14, 56}}},
      {"KJV", "Synodal", {kLeviticus, 14, 56}, {{kLeviticus, 14, 55}}},
      {"Vulg", "KJV", {kGenesis, 49, 31}, {{kGenesis, 49, 31}, {kGenesis, 49, 32}}},
      // Revelation 12:18 against 13:1: SWORD names no book coming back to Segond.
      {"KJV", "Segond", {kRevelation, 13, 1}, {{kRevelation, 12, 18}}},
      {"Segond", "KJV", {kRevelation, 12, 18}, {{kRevelation, 13, 1}}},
      {"KJV", "Segond", {kRevelation, 13, 2}, {{kRevelation, 13, 2}}},  // not shifted into chapter 12
      {"KJV", "Calvin", {kRevelation, 13, 1}, {{kRevelation, 12, 18}}},
      // Between two systems other than the KJV, through it.
      {"Synodal", "Segond", {kPsalms, 9, 22}, {{kPsalms, 10, 1}}},
      {"Vulg", "Synodal", {kPsalms, 50, 3}, {{kPsalms, 50, 3}}},
      // Into a book beyond the 66, or onto a verse the other does not number.
      {"Synodal", "KJV", {kDaniel, 3, 24}, {}},  // the Prayer of Azariah
      {"Synodal", "KJV", {kPsalms, 151, 1}, {}},
      {"NRSV", "KJV", {kThirdJohn, 1, 15}, {}},
  };
  for (const Case& c : cases) expectMapped(c);
}

TEST(VersificationMapping, SystemsWithoutMappingDataKeepTheNumbersTheOtherHas) {
  const Case cases[] = {
      // Malachi and Joel of the Hebrew Bible, numbered as Leningrad and German do, have no data in SWORD.
      {"Leningrad", "KJV", {kMalachi, 3, 19}, {}},
      {"KJV", "Leningrad", {kMalachi, 4, 1}, {}},
      {"Leningrad", "KJV", {kMalachi, 3, 18}, {{kMalachi, 3, 18}}},
      {"German", "KJV", {kJoel, 3, 1}, {{kJoel, 3, 1}}},
      {"KJV", "Leningrad", {kMatthew, 1, 1}, {}},
      // A verse the first does not number is taken by its number.
      {"KJV", "Synodal", {kPsalms, 151, 1}, {{kPsalms, 151, 1}}},
      {"Leningrad", "KJV", {kMatthew, 1, 1}, {{kMatthew, 1, 1}}},
      {"KJV", "Synodal", {-1, 1, 1}, {}},
      {"KJV", "Synodal", {66, 1, 1}, {}},
  };
  for (const Case& c : cases) expectMapped(c);
}

TEST(VersificationMapping, SameOrUnknownNamesAlignByNumber) {
  const std::pair<const char*, const char*> pairs[] = {
      {"KJV", "KJV"}, {"Synodal", "Synodal"}, {"Synodal", "Nonsense"}, {"Nonsense", "KJV"}, {"", "KJV"},
      {"kjv", "Synodal"},  // SWORD's names are exact
  };
  for (const auto& [from, to] : pairs) EXPECT_FALSE(VersificationMapping::between(from, to)) << from << " " << to;
}

}  // namespace
}  // namespace biblija::testing
