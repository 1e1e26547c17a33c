#include <gtest/gtest.h>

#include "library/cp1251.h"

namespace biblija {
namespace {

TEST(Cp1251, EveryAssignedByteSurvivesARoundTrip) {
  for (int b = 1; b < 256; ++b) {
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

TEST(Cp1251, UnassignedByteDecodesToReplacementCharacter) {
  EXPECT_EQ(cp1251ToUtf8("a\x98z"), "a\xEF\xBF\xBDz");
}

}  // namespace
}  // namespace biblija
