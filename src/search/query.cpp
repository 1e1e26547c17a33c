#include "search/query.h"

#include <cstring>

#include "library/cp1251.h"
#include "search/loose_fold.h"

namespace biblija {
namespace {

bool occurs(std::string_view line, const std::string& field) {
  // glibc's memmem is a tuned two-way search; this is the search's hot loop.
  return ::memmem(line.data(), line.size(), field.data(), field.size()) != nullptr;
}

// The value a field yields: its group's default when empty, else whether it occurs.
bool value(std::string_view line, const std::string& field, bool whenEmpty) {
  return field.empty() ? whenEmpty : occurs(line, field);
}

}  // namespace

std::string fieldFromUtf8(std::string_view utf8, bool loose) {
  if (loose) return foldedFieldFromUtf8(utf8);
  return utf8ToCp1251(utf8).value_or(std::string(1, '\0'));
}

bool Query::allEmpty() const {
  return edit1.empty() && edit2.empty() && edit3.empty() && edit4.empty() && edit31.empty() &&
         edit41.empty();
}

bool matches(const Query& q, std::string_view line) {
  if (q.loose) return matches(foldedQuery(q), folded(line));
  if (value(line, q.edit4, false) || value(line, q.edit41, false)) return false;
  if (!value(line, q.edit3, true) || !value(line, q.edit31, true)) return false;
  if (q.edit1.empty() && q.edit2.empty()) return true;
  return value(line, q.edit1, false) || value(line, q.edit2, false);
}

Query foldedQuery(const Query& q) {
  return {folded(q.edit1), folded(q.edit2), folded(q.edit3), folded(q.edit4), folded(q.edit31), folded(q.edit41)};
}

const std::string* requiredField(const Query& q) {
  if (!q.edit3.empty()) return &q.edit3;
  if (!q.edit31.empty()) return &q.edit31;
  if (q.edit1.empty() != q.edit2.empty()) return q.edit1.empty() ? &q.edit2 : &q.edit1;
  return nullptr;
}

bool mayMatchWithin(const Query& q, std::string_view text) {
  if (!value(text, q.edit3, true) || !value(text, q.edit31, true)) return false;
  if (q.edit1.empty() && q.edit2.empty()) return true;
  return value(text, q.edit1, false) || value(text, q.edit2, false);
}

}  // namespace biblija
