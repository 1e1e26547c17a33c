#pragma once
// The forms the reader left out in the forms window, for the words and rules
// they were chosen for: a search of other words, or by other rules, looks
// for every form again.
#include <string>
#include <vector>

#include "search/query.h"

namespace biblija {

class LeftOutForms {
 public:
  void choose(const Query& query, std::vector<std::string> forms) {
    chosenFor_ = withoutChoice(query);
    forms_ = std::move(forms);
  }
  std::vector<std::string> of(const Query& query) const {
    return withoutChoice(query) == chosenFor_ ? forms_ : std::vector<std::string>{};
  }

 private:
  static Query withoutChoice(Query query) {
    query.formsOptions.leftOut.clear();
    return query;
  }

  Query chosenFor_;
  std::vector<std::string> forms_;
};

}  // namespace biblija
