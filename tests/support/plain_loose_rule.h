#pragma once
// The loose rule restated plainly, for the tests and the fuzz target: in
// UTF-8, letter by letter from a table of Serbian capitals and small letters
// and their Latin forms, every j after a d left out, then a search for each
// field in the line.
#include <string>
#include <utility>
#include <vector>

namespace biblija::testing {

class PlainLooseRule {
 public:
  static std::string fold(const std::string& utf8) {
    static const std::vector<std::pair<std::string, std::string>> table = [] {
      std::vector<std::pair<std::string, std::string>> t;
      const char* serbian[][3] = {
          {"А", "а", "a"}, {"Б", "б", "b"}, {"В", "в", "v"}, {"Г", "г", "g"}, {"Д", "д", "d"},
          {"Ђ", "ђ", "d"}, {"Е", "е", "e"}, {"Ж", "ж", "z"}, {"З", "з", "z"}, {"И", "и", "i"},
          {"Ј", "ј", "j"}, {"К", "к", "k"}, {"Л", "л", "l"}, {"Љ", "љ", "lj"}, {"М", "м", "m"},
          {"Н", "н", "n"}, {"Њ", "њ", "nj"}, {"О", "о", "o"}, {"П", "п", "p"}, {"Р", "р", "r"},
          {"С", "с", "s"}, {"Т", "т", "t"}, {"Ћ", "ћ", "c"}, {"У", "у", "u"}, {"Ф", "ф", "f"},
          {"Х", "х", "h"}, {"Ц", "ц", "c"}, {"Ч", "ч", "c"}, {"Џ", "џ", "dz"}, {"Ш", "ш", "s"},
          {"Č", "č", "c"}, {"Ć", "ć", "c"}, {"Š", "š", "s"}, {"Ž", "ž", "z"}, {"Đ", "đ", "d"},
          {"Ǆ", "ǆ", "dz"}, {"ǅ", "ǅ", "dz"}, {"Ǉ", "ǉ", "lj"}, {"ǈ", "ǈ", "lj"}, {"Ǌ", "ǌ", "nj"},
          {"ǋ", "ǋ", "nj"}, {"Ѓ", "ѓ", "ѓ"}, {"Ќ", "ќ", "ќ"}, {"Ў", "ў", "ў"}, {"Ґ", "ґ", "ґ"},
          {"Ё", "ё", "ё"}, {"Є", "є", "є"}, {"Ї", "ї", "ї"}, {"І", "і", "і"}, {"Ѕ", "ѕ", "ѕ"},
          {"Й", "й", "й"}, {"Щ", "щ", "щ"}, {"Ъ", "ъ", "ъ"}, {"Ы", "ы", "ы"}, {"Ь", "ь", "ь"},
          {"Э", "э", "э"}, {"Ю", "ю", "ю"}, {"Я", "я", "я"}};
      for (const auto& letter : serbian) {
        t.emplace_back(letter[0], letter[2]);
        t.emplace_back(letter[1], letter[2]);
      }
      return t;
    }();
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
      bool done = false;
      for (const auto& [from, to] : table)
        if (utf8.compare(i, from.size(), from) == 0) {
          out += to;
          i += from.size();
          done = true;
          break;
        }
      if (done) continue;
      const char c = utf8[i++];
      out += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    }
    std::string withoutDj;
    for (const char c : out)
      if (!(c == 'j' && !withoutDj.empty() && withoutDj.back() == 'd')) withoutDj += c;
    return withoutDj;
  }

  // fields: may, may, must, must not, must, must not (the Query's order).
  static bool matches(const std::vector<std::string>& fields, const std::string& lineUtf8) {
    const std::string line = fold(lineUtf8);
    const auto occurs = [&](const std::string& field) { return line.find(fold(field)) != std::string::npos; };
    const bool may1 = !fields[0].empty() && occurs(fields[0]);
    const bool may2 = !fields[1].empty() && occurs(fields[1]);
    const bool mayGroup = (fields[0].empty() && fields[1].empty()) || may1 || may2;
    const bool must = (fields[2].empty() || occurs(fields[2])) && (fields[4].empty() || occurs(fields[4]));
    const bool mustNot = (!fields[3].empty() && occurs(fields[3])) || (!fields[5].empty() && occurs(fields[5]));
    return mayGroup && must && !mustNot;
  }
};

}  // namespace biblija::testing
