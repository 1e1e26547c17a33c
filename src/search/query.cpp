#include "search/query.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "library/cp1251.h"
#include "search/loose_fold.h"

namespace biblija {
namespace {

const char* find(std::string_view text, std::string_view part) {
  // glibc's memmem is a tuned two-way search; this is the search's hot loop.
  return static_cast<const char*>(::memmem(text.data(), text.size(), part.data(), part.size()));
}

// Whether a twin pattern counts where its shown part begins at `at`. No word
// begins with another, so the one word that may begin the rest of the line
// is the last that sorts before it.
bool countsAt(const TwinPattern& twin, std::string_view line, std::size_t at) {
  if (twin.words.empty()) return true;
  const std::string_view rest = line.substr(at);
  const auto after = std::upper_bound(twin.words.begin(), twin.words.end(), rest,
                                      [](std::string_view r, const std::string& word) { return r < word; });
  return after != twin.words.begin() && rest.starts_with(*std::prev(after));
}

bool occurs(std::string_view line, const SearchedField& field) {
  if (find(line, field.text)) return true;
  for (const TwinPattern& twin : field.twins)
    for (const char* at = find(line, twin.shown); at; at = find(line.substr(std::size_t(at - line.data()) + 1), twin.shown))
      if (countsAt(twin, line, std::size_t(at - line.data()))) return true;
  return false;
}

// The value a field yields: its group's default when empty, else whether it occurs.
bool value(std::string_view line, const SearchedField& field, bool whenEmpty) {
  return field.empty() ? whenEmpty : occurs(line, field);
}

// Whether any text the field may be found as occurs in text; twin patterns
// count wherever their shown part occurs (text may be a whole page).
bool mayOccurWithin(std::string_view text, const SearchedField& field, bool whenEmpty) {
  if (field.empty()) return whenEmpty;
  if (find(text, field.text)) return true;
  for (const TwinPattern& twin : field.twins)
    if (find(text, twin.shown)) return true;
  return false;
}

SearchedField searchedField(const std::string& field, const Query& q) {
  if (!q.loose) return {field, {}};
  std::string text = folded(field);
  std::vector<TwinPattern> twins = q.bridge && !text.empty() ? q.bridge->twinPatterns(text) : std::vector<TwinPattern>{};
  return {std::move(text), std::move(twins)};
}

}  // namespace

std::string fieldFromUtf8(std::string_view utf8, bool loose) {
  if (loose) return foldedFieldFromUtf8(utf8);
  return utf8ToCp1251(utf8).value_or(std::string(1, '\0'));
}

bool Query::operator==(const Query& o) const {
  return edit1 == o.edit1 && edit2 == o.edit2 && edit3 == o.edit3 && edit4 == o.edit4 && edit31 == o.edit31 &&
         edit41 == o.edit41 && loose == o.loose &&
         forms == o.forms && formsOptions == o.formsOptions;
}

bool Query::allEmpty() const {
  return edit1.empty() && edit2.empty() && edit3.empty() && edit4.empty() && edit31.empty() &&
         edit41.empty();
}

SearchedQuery searchedQuery(const Query& q) {
  return {searchedField(q.edit1, q), searchedField(q.edit2, q),  searchedField(q.edit3, q),
          searchedField(q.edit4, q), searchedField(q.edit31, q), searchedField(q.edit41, q)};
}

bool matches(const Query& q, std::string_view line) {
  return matches(searchedQuery(q), q.loose ? std::string_view(folded(line)) : line);
}

bool matches(const SearchedQuery& q, std::string_view line) {
  if (value(line, q.edit4, false) || value(line, q.edit41, false)) return false;
  if (!value(line, q.edit3, true) || !value(line, q.edit31, true)) return false;
  if (q.edit1.empty() && q.edit2.empty()) return true;
  return value(line, q.edit1, false) || value(line, q.edit2, false);
}

std::vector<Occurrence> occurrencesOf(const SearchedField& field, std::string_view line) {
  std::vector<Occurrence> found;
  if (field.empty()) return found;
  for (std::size_t at = line.find(field.text); at != std::string_view::npos; at = line.find(field.text, at + 1))
    found.push_back({at, at + field.text.size()});
  for (const TwinPattern& twin : field.twins)
    for (std::size_t at = line.find(twin.shown); at != std::string_view::npos; at = line.find(twin.shown, at + 1))
      if (countsAt(twin, line, at)) found.push_back({at, at + twin.shown.size()});
  return found;
}

const SearchedField* requiredField(const SearchedQuery& q) {
  if (!q.edit3.empty()) return &q.edit3;
  if (!q.edit31.empty()) return &q.edit31;
  if (q.edit1.empty() != q.edit2.empty()) return q.edit1.empty() ? &q.edit2 : &q.edit1;
  return nullptr;
}

bool mayMatchWithin(const SearchedQuery& q, std::string_view text) {
  if (!mayOccurWithin(text, q.edit3, true) || !mayOccurWithin(text, q.edit31, true)) return false;
  if (q.edit1.empty() && q.edit2.empty()) return true;
  return mayOccurWithin(text, q.edit1, false) || mayOccurWithin(text, q.edit2, false);
}

}  // namespace biblija
