/*
 * Checks the conversion between Windows-1251 and UTF-8 in both directions, and that text without a
 * Windows-1251 form is refused as a whole, with the place of the first refusal given by
 * firstUnencodable.
 */
#include <gtest/gtest.h>

#include "library/cp1251.h"

namespace biblija {
namespace {

TEST(Cp1251, EveryAssignedByteSurvivesARoundTrip) {
  for (int b = 1; b < 256; ++b) {
    // 0x98 has no character in Windows-1251. It decodes to U+FFFD, which has no byte to return to,
    // so it cannot make the round trip.
    if (b == 0x98) continue;
    const std::string byte(1, char(b));
    EXPECT_EQ(utf8ToCp1251(cp1251ToUtf8(byte)), byte) << b;
  }
}

TEST(Cp1251, SerbianLettersHaveTheirCodes) {
  EXPECT_EQ(utf8ToCp1251("Ђђ Јј Љљ Њњ Ћћ Џџ АЯая"),
            std::string("\x80\x90 \xA3\xBC \x8A\x9A \x8C\x9C \x8E\x9E \x8F\x9F \xC0\xDF\xE0\xFF"));
}

TEST(Cp1251, TextItCannotHoldIsRefused) {
  for (const char* text : {"€ ok", "ä", "日本", "\xC3", "\xE2\x82", "\xFF"})
    EXPECT_EQ(utf8ToCp1251(text).has_value(), std::string(text) == "€ ok") << text;
}

TEST(Cp1251, OverlongFormsSurrogatesAndCodePointsPastTheLastAreNoUtf8) {
  // Each would decode to a character Windows-1251 holds ("A", "<", "/", U+0410)
  // or to one past Unicode, were the form not checked.
  for (const char* text : {"\xC1\x81", "\xC0\xBC", "\xE0\x81\x81", "\xE0\x80\xAF", "\xF0\x80\x81\x81",
                           "\xE0\x90\x90", "\xED\xA0\x80", "\xED\xBF\xBF", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80"}) {
    EXPECT_EQ(utf8ToCp1251(text), std::nullopt) << text;
    const auto refusal = firstUnencodable(std::string("ok") + text);
    ASSERT_TRUE(refusal.has_value()) << text;
    // The two good bytes "ok" put the refusal at offset 2. Length 0 marks bytes that are not
    // UTF-8; a valid character without a code has its own length, as the two bytes of U+00E4
    // below.
    EXPECT_EQ(refusal->offset, 2u);
    EXPECT_EQ(refusal->length, 0u) << "reported as invalid UTF-8: " << text;
  }
  EXPECT_EQ(utf8ToCp1251("\xD0\x90\xE2\x82\xAC"), "\xC0\x88");  // the shortest forms still pass
  const auto unencodable = firstUnencodable("a\xC3\xA4");
  ASSERT_TRUE(unencodable.has_value());
  EXPECT_EQ(unencodable->length, 2u);
  EXPECT_EQ(unencodable->codePoint, U'\u00E4');
}

TEST(Cp1251, UnassignedByteDecodesToReplacementCharacter) {
  EXPECT_EQ(cp1251ToUtf8("a\x98z"), "a\xEF\xBF\xBDz");
}

}  // namespace
}  // namespace biblija
