#include "language/forms_rules.h"

#include "library/cp1251.h"

namespace biblija {
namespace {

enum class Place { Start, End, Anywhere };

// Old spelling, modern spelling, in UTF-8 as the reader sees them.
struct Rewrite {
  Place place;
  std::string_view old;
  std::string_view modern;
};

constexpr Rewrite kRewrites[] = {
    {Place::End, "ијем", "им"},     // његовијем, свијем
    {Place::End, "ијех", "их"},     // свијех, њиховијех
    {Place::End, "ијема", "има"},   // свијема
    {Place::End, "аше", "аху"},     // the imperfect: говораше, иђаше
    {Place::End, "аху", "аше"},
    {Place::End, "ијаше", "ејаше"},  // the ijekavian imperfect beside the ekavian one
    {Place::End, "ијаху", "ејаху"},
    {Place::End, "ијах", "ејах"},
    {Place::End, "јеше", "еше"},
    {Place::End, "јеху", "еху"},
    {Place::Start, "нијес", "нис"},  // нијесу, нијесам
    {Place::Anywhere, "шљ", "сљ"},   // пошљедњи, мишљаше
    {Place::Start, "от", "од"},      // отступити
};

struct Cp1251Rewrite {
  Place place;
  std::string old;
  std::string modern;
};

const std::vector<Cp1251Rewrite>& rewrites() {
  static const std::vector<Cp1251Rewrite> converted = [] {
    std::vector<Cp1251Rewrite> out;
    for (const Rewrite& r : kRewrites)
      out.push_back({r.place, utf8ToCp1251(r.old).value(), utf8ToCp1251(r.modern).value()});
    return out;
  }();
  return converted;
}

}  // namespace

std::vector<std::string> modernSpellings(std::string_view word) {
  std::vector<std::string> spellings;
  for (const Cp1251Rewrite& r : rewrites()) {
    if (word.size() <= r.old.size()) continue;  // a rule never makes a whole word
    std::string modern(word);
    std::size_t at = std::string_view::npos;
    if (r.place == Place::End && word.ends_with(r.old)) at = word.size() - r.old.size();
    if (r.place == Place::Start && word.starts_with(r.old)) at = 0;
    if (r.place == Place::Anywhere) at = word.find(r.old);
    if (at == std::string_view::npos) continue;
    spellings.push_back(modern.replace(at, r.old.size(), r.modern));
  }
  return spellings;
}

std::string spellingRulesText() {
  std::string text;
  for (const Rewrite& r : kRewrites)
    text.append(std::to_string(int(r.place))).append(r.old).append(">").append(r.modern).append(";");
  return text;
}

}  // namespace biblija
