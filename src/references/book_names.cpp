#include "references/book_names.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <utility>

#include "library/catalogue.h"
#include "search/loose_fold.h"

namespace biblija {
namespace {

using Names = std::vector<std::string_view>;

// Per row: the customary name first, then the other names and abbreviations
// (ekavian and ijekavian, Orthodox and Protestant), the OSIS name last. The
// catalogue's display names are added to these. Latin spellings need no entry:
// their key is the key of the Cyrillic name.
const std::array<Names, kBookCount>& namesTable() {
  static const std::array<Names, kBookCount> table{{
      {"1. Мојсијева", "1. Мојс", "1. Мојсије", "Постање", "Пост", "Битије", "Бит", "Gen"},
      {"2. Мојсијева", "2. Мојс", "2. Мојсије", "Излазак", "Изл", "Egzodus", "Exod"},
      {"3. Мојсијева", "3. Мојс", "3. Мојсије", "Левитска", "Левитски законик", "Лев", "Lev"},
      {"4. Мојсијева", "4. Мојс", "4. Мојсије", "Бројеви", "Бр", "Num"},
      {"5. Мојсијева", "5. Мојс", "5. Мојсије", "Поновљени закон", "Понз", "Пнз", "Деутерономиј", "Deut"},
      {"Исус Навин", "Књига Исуса Навина", "Ис. Нав", "И. Нав", "Нав", "Навин", "Јошуа", "Josh"},
      {"Судије", "Суд", "Судијама", "Judg"},
      {"Рута", "Рут", "Ruth"},
      {"1. Самуилова", "1. Сам", "1. Самуило", "1. Самуел", "1. Царства", "1. Царстава", "1Sam"},
      {"2. Самуилова", "2. Сам", "2. Самуило", "2. Самуел", "2. Царства", "2. Царстава", "2Sam"},
      {"1. Царевима", "1. Цар", "1. Краљевима", "1. Краљ", "3. Царства", "3. Царстава", "1Kgs"},
      {"2. Царевима", "2. Цар", "2. Краљевима", "2. Краљ", "4. Царства", "4. Царстава", "2Kgs"},
      {"1. Дневника", "1. Дн", "1. Днев", "1. Летописа", "1. Лет", "1. Паралипоменон", "1. Пар", "1Chr"},
      {"2. Дневника", "2. Дн", "2. Днев", "2. Летописа", "2. Лет", "2. Паралипоменон", "2. Пар", "2Chr"},
      {"Јездра", "Језд", "Јездрина", "Ездра", "Езд", "Ezra"},
      {"Немија", "Нем", "Немијина", "Неемија", "Неем", "Neh"},
      {"Јестира", "Јест", "Естира", "Естер", "Јестир", "Esth"},
      {"Јов", "Књига о Јову", "Јова", "Job"},
      {"Псалми", "Пс", "Псал", "Псалам", "Псалтир", "Псалми Давидови", "Ps"},
      {"Приче Соломунове", "Приче", "Прич", "Приче Соломонове", "Пословице", "Посл", "Prov"},
      {"Проповедник", "Проп", "Проповједник", "Књига Проповједникова", "Еклезијаст", "Еклисијаст", "Екл",
       "Eccl"},
      {"Песма над песмама", "Пнп", "Пјесма над пјесмама", "Песма", "Пјесма", "Пес", "Пјес", "Песма Соломонова",
       "Song"},
      {"Исаија", "Иса", "Ис", "Исаије", "Isa"},
      {"Јеремија", "Јер", "Јеремије", "Jer"},
      {"Плач Јеремијин", "Плач", "Пл Јер", "Тужаљке", "Lam"},
      {"Језекиљ", "Јез", "Језек", "Језекиља", "Јзк", "Ezek"},
      {"Данило", "Дан", "Данила", "Данијел", "Данијела", "Dan"},
      {"Осија", "Ос", "Осије", "Hos"},
      {"Јоил", "Јоило", "Јоила", "Јл", "Joel"},
      {"Амос", "Ам", "Амоса", "Amos"},
      {"Авдија", "Авд", "Авдије", "Овадија", "Obad"},
      {"Јона", "Јон", "Јоне", "Jonah"},
      {"Михеј", "Мих", "Михеја", "Mic"},
      {"Наум", "Нау", "Наума", "Nah"},
      {"Авакум", "Авак", "Авакума", "Hab"},
      {"Софонија", "Соф", "Софоније", "Zeph"},
      {"Агеј", "Аг", "Агеја", "Hag"},
      {"Захарија", "Зах", "Захарије", "Zech"},
      {"Малахија", "Мал", "Малахије", "Mal"},
      {"Матеј", "Мт", "Мат", "Матеја", "Матеју", "Јеванђеље по Матеју", "Matt"},
      {"Марко", "Мк", "Мр", "Марк", "Марка", "Марку", "Јеванђеље по Марку", "Mark"},
      {"Лука", "Лк", "Лук", "Луке", "Луки", "Јеванђеље по Луки", "Luke"},
      {"Јован", "Јн", "Јована", "Јовану", "Јеванђеље по Јовану", "John"},
      {"Дела апостолска", "Дап", "Д. ап", "Дела", "Дел", "Дела апостола", "Acts"},
      {"Римљанима", "Рим", "Посланица Римљанима", "Rom"},
      {"1. Коринћанима", "1. Кор", "1. Коринтљанима", "1Cor"},
      {"2. Коринћанима", "2. Кор", "2. Коринтљанима", "2Cor"},
      {"Галатима", "Гал", "Галаћанима", "Gal"},
      {"Ефесцима", "Еф", "Ефес", "Ефешанима", "Eph"},
      {"Филибљанима", "Флп", "Филип", "Филипљанима", "Филипљани", "Phil"},
      {"Колошанима", "Кол", "Колосјанима", "Col"},
      {"1. Солуњанима", "1. Сол", "1. Солуњ", "1. Тесалоничанима", "1. Тес", "1Thess"},
      {"2. Солуњанима", "2. Сол", "2. Солуњ", "2. Тесалоничанима", "2. Тес", "2Thess"},
      {"1. Тимотеју", "1. Тим", "1. Тимотију", "1Tim"},
      {"2. Тимотеју", "2. Тим", "2. Тимотију", "2Tim"},
      {"Титу", "Тит", "Tit", "Titus"},
      {"Филимону", "Флм", "Филим", "Филимон", "Phlm"},
      {"Јеврејима", "Јев", "Јевр", "Хебрејима", "Хебр", "Heb"},
      {"Јаковљева", "Јак", "Јаков", "Јаковова", "Jas"},
      {"1. Петрова", "1. Пт", "1. Пет", "1. Петр", "1. Петра", "1Pet"},
      {"2. Петрова", "2. Пт", "2. Пет", "2. Петр", "2. Петра", "2Pet"},
      {"1. Јованова", "1. Јн", "1. Јов", "1. Јована", "1John"},
      {"2. Јованова", "2. Јн", "2. Јов", "2. Јована", "2John"},
      {"3. Јованова", "3. Јн", "3. Јов", "3. Јована", "3John"},
      {"Јудина", "Јуд", "Јуда", "Јуде", "Jude"},
      {"Откривење", "Отк", "Откр", "Откривење Јованово", "Апокалипса", "Апок", "Rev"},
  }};
  return table;
}

// The names the catalogue once gave the catholic letters, which readers may
// still type: three of them named two books each, and still do.
constexpr std::array<std::pair<std::string_view, int>, 7> kFormerDisplayNames{{
    {"Саборна посланица", 58},
    {"Прва саборна посланица", 59},
    {"Друга саборна посланица", 60},
    {"Прва саборна посланица", 61},
    {"Друга саборна посланица", 62},
    {"Трећа саборна посланица", 63},
    {"Саборна посланица", 64},
}};

// Every whole name's key and the rows it names: more than one only for the
// former display names that books shared ("Прва саборна посланица").
const std::map<std::string, std::vector<int>>& keyedNames() {
  static const std::map<std::string, std::vector<int>> keyed = [] {
    std::map<std::string, std::vector<int>> map;
    const auto add = [&map](std::string key, int row) {
      std::vector<int>& rows = map[std::move(key)];
      if (std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
    };
    for (int row = 0; row < kBookCount; ++row) {
      for (std::string_view name : namesTable()[row]) add(bookNameKey(name), row);
      add(bookNameKey(displayNameUtf8(row)), row);
    }
    for (const auto& [name, row] : kFormerDisplayNames) add(bookNameKey(name), row);
    return map;
  }();
  return keyed;
}

// Levenshtein distance, for the nearest name to one not known; limit once it
// is sure to reach limit.
std::size_t editDistance(std::string_view a, std::string_view b, std::size_t limit) {
  std::vector<std::size_t> previous(b.size() + 1), current(b.size() + 1);
  std::iota(previous.begin(), previous.end(), std::size_t(0));
  for (std::size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    std::size_t rowBest = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] != b[j - 1])});
      rowBest = std::min(rowBest, current[j]);
    }
    if (rowBest >= limit) return limit;  // no later row goes below its row's least
    std::swap(previous, current);
  }
  return std::min(previous[b.size()], limit);
}

// The row whose name is nearest to key, when one is near enough to be meant:
// a letter wrong in a short name, two in a longer one.
int nearestRow(const std::string& key) {
  const std::size_t allowed = key.size() <= 4 ? 1 : 2;
  std::size_t best = allowed + 1;
  int row = -1;
  for (const auto& [name, rows] : keyedNames()) {
    // The distance is at least the difference of the lengths.
    if (std::max(key.size(), name.size()) - std::min(key.size(), name.size()) >= best) continue;
    if (const std::size_t distance = editDistance(key, name, best); distance < best) {
      best = distance;
      row = rows.front();
    }
  }
  return row;
}

}  // namespace

const std::vector<std::string_view>& bookNames(int row) { return namesTable().at(std::size_t(row)); }

std::string bookNameKey(std::string_view utf8) {
  const std::string folded = foldedFieldFromUtf8(utf8);
  if (folded.find('\0') != std::string::npos) return {};
  std::string key;
  for (char c : folded)
    if (c != ' ' && c != '.') key += c;
  return key;
}

BookLookup lookUpBook(std::string_view utf8) {
  const std::string key = bookNameKey(utf8);
  if (key.empty()) return {BookLookup::Result::Unknown, {-1, -1}};
  const auto& keyed = keyedNames();
  if (const auto whole = keyed.find(key); whole != keyed.end()) {
    const std::vector<int>& rows = whole->second;
    if (rows.size() == 1) return {BookLookup::Result::Found, {rows[0], -1}};
    return {BookLookup::Result::Ambiguous, {rows[0], rows[1]}};
  }
  // The names that begin with the key follow it in the map's order.
  std::vector<int> rows;
  for (auto name = keyed.lower_bound(key); name != keyed.end() && name->first.starts_with(key); ++name)
    for (int row : name->second)
      if (std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
  if (rows.size() == 1) return {BookLookup::Result::Found, {rows[0], -1}};
  if (rows.size() > 1) {
    std::sort(rows.begin(), rows.end());
    return {BookLookup::Result::Ambiguous, {rows[0], rows[1]}};
  }
  return {BookLookup::Result::Unknown, {nearestRow(key), -1}};
}

}  // namespace biblija
