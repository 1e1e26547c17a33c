// Every name of the book-name table, in both scripts and the ways readers
// write it, names its own book.
#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "library/catalogue.h"
#include "references/book_names.h"

namespace biblija {
namespace {

// Serbian Cyrillic in Serbian Latin, with its diacritics.
std::string latin(const std::string& cyrillic) {
  static const std::vector<std::pair<std::string, std::string>> kLetters = {
      {"А", "A"}, {"Б", "B"}, {"В", "V"}, {"Г", "G"},   {"Д", "D"},   {"Ђ", "Đ"}, {"Е", "E"}, {"Ж", "Ž"},
      {"З", "Z"}, {"И", "I"}, {"Ј", "J"}, {"К", "K"},   {"Л", "L"},   {"Љ", "Lj"}, {"М", "M"}, {"Н", "N"},
      {"Њ", "Nj"}, {"О", "O"}, {"П", "P"}, {"Р", "R"},  {"С", "S"},   {"Т", "T"}, {"Ћ", "Ć"}, {"У", "U"},
      {"Ф", "F"}, {"Х", "H"}, {"Ц", "C"}, {"Ч", "Č"},   {"Џ", "Dž"},  {"Ш", "Š"}, {"а", "a"}, {"б", "b"},
      {"в", "v"}, {"г", "g"}, {"д", "d"}, {"ђ", "đ"},   {"е", "e"},   {"ж", "ž"}, {"з", "z"}, {"и", "i"},
      {"ј", "j"}, {"к", "k"}, {"л", "l"}, {"љ", "lj"},  {"м", "m"},   {"н", "n"}, {"њ", "nj"}, {"о", "o"},
      {"п", "p"}, {"р", "r"}, {"с", "s"}, {"т", "t"},   {"ћ", "ć"},   {"у", "u"}, {"ф", "f"}, {"х", "h"},
      {"ц", "c"}, {"ч", "č"}, {"џ", "dž"}, {"ш", "š"}};
  std::string out;
  for (std::size_t i = 0; i < cyrillic.size();) {
    const auto letter = std::find_if(kLetters.begin(), kLetters.end(), [&](const auto& pair) {
      return cyrillic.compare(i, pair.first.size(), pair.first) == 0;
    });
    if (letter == kLetters.end()) {
      out += cyrillic[i++];
    } else {
      out += letter->second;
      i += letter->first.size();
    }
  }
  return out;
}

// Latin letters without their diacritics, as typed on an English keyboard.
std::string withoutDiacritics(const std::string& latinText) {
  static const std::vector<std::pair<std::string, std::string>> kPlain = {
      {"Đ", "Dj"}, {"đ", "dj"}, {"Ž", "Z"}, {"ž", "z"}, {"Ć", "C"}, {"ć", "c"}, {"Č", "C"}, {"č", "c"},
      {"Š", "S"}, {"š", "s"}};
  std::string out = latinText;
  for (const auto& [from, to] : kPlain)
    for (std::size_t at = out.find(from); at != std::string::npos; at = out.find(from, at)) out.replace(at, from.size(), to);
  return out;
}

std::string without(std::string text, char dropped) {
  std::erase(text, dropped);
  return text;
}

std::string upperAscii(std::string text) {
  for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

TEST(BookNames, EveryNameInBothScriptsNamesItsBook) {
  for (int row = 0; row < kBookCount; ++row) {
    std::vector<std::string> names(bookNames(row).begin(), bookNames(row).end());
    names.push_back(displayNameUtf8(row));
    for (const std::string& name : names) {
      const std::string latinName = latin(name);
      for (const std::string& written :
           {name, latinName, withoutDiacritics(latinName), upperAscii(withoutDiacritics(latinName)),
            without(name, '.'), without(without(name, '.'), ' '), without(latinName, ' ')}) {
        const BookLookup found = lookUpBook(written);
        EXPECT_EQ(found.result, BookLookup::Result::Found) << written << " (row " << row << ")";
        EXPECT_EQ(found.rows[0], row) << written;
      }
    }
  }
}

// The catalogue once named the catholic letters "… саборна посланица"; a
// reader who still writes those names finds the book, or both it named.
TEST(BookNames, FormerDisplayNamesOfTheCatholicLetters) {
  const BookLookup third = lookUpBook("Трећа саборна посланица");
  EXPECT_EQ(third.result, BookLookup::Result::Found);
  EXPECT_EQ(third.rows[0], 63);
  EXPECT_EQ(lookUpBook("Treca saborna poslanica").rows[0], 63);
}

TEST(BookNames, FormerSharedDisplayNamesAndAbbreviationsOfTwoBooksAreAmbiguous) {
  struct Case {
    const char* written;
    int first, second;
  };
  for (const Case& c : {Case{"Прва саборна посланица", 59, 61}, Case{"Друга саборна посланица", 60, 62},
                        Case{"Саборна посланица", 58, 64}, Case{"Prva saborna poslanica", 59, 61},
                        Case{"Фил", 49, 56}, Case{"Fil", 49, 56}, Case{"1 Ца", 8, 10}, Case{"Јо", 5, 17}}) {
    const BookLookup found = lookUpBook(c.written);
    EXPECT_EQ(found.result, BookLookup::Result::Ambiguous) << c.written;
    EXPECT_EQ(found.rows[0], c.first) << c.written;
    EXPECT_EQ(found.rows[1], c.second) << c.written;
  }
}

TEST(BookNames, AbbreviationsOfOneBookAndNearMisses) {
  EXPECT_EQ(lookUpBook("Римљ").rows[0], 44);
  EXPECT_EQ(lookUpBook("Otkr").rows[0], 65);
  EXPECT_EQ(lookUpBook("Јудит").result, BookLookup::Result::Unknown);
  // A letter wrong: the nearest book is suggested; nothing near, none.
  const BookLookup typo = lookUpBook("Римљамина");
  EXPECT_EQ(typo.result, BookLookup::Result::Unknown);
  EXPECT_EQ(typo.rows[0], 44);
  EXPECT_EQ(lookUpBook("Kvx").rows[0], -1);
  EXPECT_EQ(lookUpBook("Јн ☺").result, BookLookup::Result::Unknown);
}

}  // namespace
}  // namespace biblija
