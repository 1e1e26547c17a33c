/*
 * Holds the hand-written word table as UTF-8 constants and answers lookups from Windows-1251
 * copies of it. Each copy is made once, on first use, and kept for the rest of the run.
 * formsTableText is the exception: it joins the UTF-8 constants themselves.
 */
#include "language/forms_table.h"

#include <algorithm>
#include <sstream>

#include "library/cp1251.h"

namespace biblija {
namespace {

struct Row {
  std::string_view word;
  std::string_view forms;  // separated by blanks
  bool auxiliary;
};

// UTF-8, as a reader writes them.
constexpr Row kRows[] = {
    {"човјек", "људи људе људима људма", false},
    {"човек", "људи људе људима", false},
    {"брат", "браћа браће браћи браћу браћом браћо", false},
    {"дијете", "дјеца дјеце дјеци дјецу дјецом дјецо дјетета дјетету дјететом", false},
    {"дете", "деца деце деци децу децом децо детета детету дететом", false},
    {"ухо", "уши ушију ушима", false},
    {"око", "очи очију очима", false},
    {"изићи", "изиде изидоше изиђе изиђоше изидох изиди изидите изишао изишла изишло изишли изиђаше изиђаху", false},
    {"бити",
     "сам си је смо сте су јесам јеси јест јесте јесмо јесу нисам ниси није нисмо нисте нису нијесам нијеси нијесмо "
     "нијесте нијесу бих би бисмо бисте бјех бјеше бјесмо бјесте бјеху бијах бијаше бијасмо бијасте бијаху буде будем "
     "будеш будемо будете буду буди будите био била било били биле бићу бићеш биће бићемо бићете",
     true},
    {"хтјети",
     "ћу ћеш ће ћемо ћете хоћу хоћеш хоће хоћемо хоћете нећу нећеш неће нећемо нећете хтио хтјела хтјело хтјели "
     "хтјеле хтједе хтједоше хтједох хтјеше хтјеху",
     true},
    {"хтети", "ћу ћеш ће ћемо ћете хоћу хоћеш хоће хоћемо хоћете нећу нећеш неће нећемо нећете", true},
};

// Conjunctions, particles, prepositions and clitic pronouns that some content
// word's paradigm also makes ("да" of дати, "те" of тећи, "на" of нати).
constexpr std::string_view kFunctionWords =
    "да и а о у на по за од до из с са к ка уз без при кроз пред под над међу те па ли ни не но него већ још као како "
    "кад када где гдје што шта ко тко се ме га му јој ју им их нам вам ми ти вас нас јер али или ако док чак баш ево "
    "ето ено ах ох";

std::vector<std::string> wordsOf(std::string_view utf8) {
  std::istringstream in{std::string(utf8)};
  std::vector<std::string> words;
  // value() throws when Windows-1251 cannot hold a word, so a letter outside that set in the
  // tables shows at the first lookup instead of dropping the word.
  for (std::string word; in >> word;) words.push_back(utf8ToCp1251(word).value());
  return words;
}

}  // namespace

const std::vector<LinkedForms>& linkedForms() {
  static const std::vector<LinkedForms> table = [] {
    std::vector<LinkedForms> out;
    for (const Row& row : kRows) out.push_back({utf8ToCp1251(row.word).value(), wordsOf(row.forms), row.auxiliary});
    return out;
  }();
  return table;
}

bool isAuxiliaryWord(std::string_view stem) {
  const auto& table = linkedForms();
  // Only the row's own word is compared, not its forms: "бити" gives true, while "сам", a form of
  // it, gives false.
  return std::any_of(table.begin(), table.end(),
                     [stem](const LinkedForms& row) { return row.auxiliary && row.word == stem; });
}

bool isFunctionWord(std::string_view form) {
  static const std::vector<std::string> sorted = [] {
    std::vector<std::string> words = wordsOf(kFunctionWords);
    // The list is written in reading order, and binary_search below needs it sorted. Sorting comes
    // after the conversion because the order must be that of the Windows-1251 bytes being
    // compared.
    std::sort(words.begin(), words.end());
    return words;
  }();
  return std::binary_search(sorted.begin(), sorted.end(), form);
}

std::string formsTableText() {
  std::string text(kFunctionWords);
  // The mark after the word carries the auxiliary flag, so changing only that flag changes the
  // text too: "ухо" gives ";ухо:уши ушију ушима", while "бити" is followed by "!".
  for (const Row& row : kRows)
    text.append(";").append(row.word).append(row.auxiliary ? "!" : ":").append(row.forms);
  return text;
}

}  // namespace biblija
