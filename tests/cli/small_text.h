#pragma once
// A small Bible text for the end-to-end tests: six verses in four books,
// among them a verse 100 and a verse long enough to wrap.
#include <string>
#include <string_view>

namespace biblija::testing {

inline constexpr std::string_view kSmallTextTsv =
    "1\t1\t1\tУ почетку створи Бог небо и земљу.\n"
    "1\t1\t2\tА земља бјеше без обличја и пуста, и бјеше тама над безданом; и дух Божји дизаше се над водом.\n"
    "1\t2\t1\tТако се доврши небо и земља и сва војска њихова.\n"
    "19\t119\t100\tРазборитији сам од стараца, јер заповијести твоје чувам.\n"
    "43\t3\t16\tЈер Богу тако омиље свијет да је и Сина својега јединороднога дао, да ни један "
    "који вјерује у њега не погине, него да има живот вјечни.\n"
    "66\t22\t12\tИ ето ћу доћи скоро, и плата моја са мном, да дам свакоме по дјелима његовијем.\n";

// The Psalms as 150 chapters of 80 verses "Хвалите Господа.": 12000 hits of
// three result lines each, more than the result list's 32700 lines hold.
inline std::string manyPsalmsTsv() {
  std::string tsv;
  for (int chapter = 1; chapter <= 150; ++chapter)
    for (int verse = 1; verse <= 80; ++verse)
      tsv += "19\t" + std::to_string(chapter) + "\t" + std::to_string(verse) + "\tХвалите Господа.\n";
  return tsv;
}

// 23 blanks before the book's name in every reference line.
inline constexpr std::string_view kReferenceIndent = "                       ";

}  // namespace biblija::testing
