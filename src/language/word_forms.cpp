/*
 * Turns a typed word into the list of forms a forms search looks for. The constructor of
 * Resolution goes from typed text to typed forms and from those to words. Its forms() then goes
 * back from the words to all their forms and decides for each whether it is searched. Both halves
 * share the sets of typed forms and words, which stay fixed once the constructor is done.
 */
#include "language/word_forms.h"

#include <algorithm>
#include <set>

#include "search/loose_fold.h"

namespace biblija {
namespace {

class Resolution {
 public:
  // A loose search never counts as capitalised, so proper names stay out of it whatever the typed
  // word looks like.
  Resolution(const WordIndex& index, std::string_view typed, bool loose, const FormsOptions& options)
      : index_(index), options_(options), capital_(!loose && lowercased(typed) != typed) {
    const std::string lower = lowercased(typed);
    if (loose) {
      for (const std::uint32_t f : index.formsFoldedAs(lower)) typedForms_.insert(f);
    } else if (const auto form = index.find(lower)) {
      typedForms_.insert(*form);
    }
    // Ties all count: owners keeping 4, 4 and 3 letters lead to the first two words. A form
    // without usable owners adds no word and stands for itself alone.
    for (const std::uint32_t f : typedForms_) {
      const std::vector<FormOwner> owners = usableOwners(index.form(f), true);
      const std::uint32_t most = mostKept(owners);
      for (const FormOwner& o : owners)
        if (o.kept == most) words_.insert(o.word);
    }
    if (typedForms_.empty())  // a word the text does not hold in this form, such as an infinitive
      for (const std::uint32_t w : index.wordsWithStem(lower))
        if (usable(w, true)) words_.insert(w);
    // Kept so that forms() can still list the typed word, with no verses.
    typedText_ = typedForms_.empty() ? lower : "";
  }

  std::vector<FoundForm> forms() const {
    std::set<std::uint32_t> all(typedForms_);
    for (const std::uint32_t w : words_) {
      const std::vector<std::uint32_t> forms = index_.formsOf(w);
      all.insert(forms.begin(), forms.end());
    }
    std::vector<FoundForm> found;
    for (const std::uint32_t f : all) found.push_back(described(f));
    if (!typedText_.empty()) found.push_back({typedText_, 0, {}, !leftOut(typedText_)});
    // Forms with equal verse counts keep the order of the set, which is the index's order by text.
    std::stable_sort(found.begin(), found.end(), [](const FoundForm& a, const FoundForm& b) {
      return a.included != b.included ? a.included : a.verses > b.verses;
    });
    return found;
  }

 private:
  // Whether a word counts: names only for a capital, auxiliaries only when
  // chosen (as a word that a typed form leads to) or as another word.
  bool usable(std::uint32_t w, bool leadTo) const {
    const IndexedWord word = index_.word(w);
    if (word.properName && !capital_) return false;
    return !(leadTo && word.auxiliary && !options_.auxiliaries);
  }
  std::vector<FormOwner> usableOwners(const IndexedForm& form, bool leadTo) const {
    std::vector<FormOwner> owners;
    for (const FormOwner& o : form.owners)
      if (usable(o.word, leadTo)) owners.push_back(o);
    return owners;
  }
  bool leftOut(const std::string& form) const {
    return std::find(options_.leftOut.begin(), options_.leftOut.end(), form) != options_.leftOut.end();
  }
  static std::uint32_t mostKept(const std::vector<FormOwner>& owners) {
    std::uint32_t most = 0;
    for (const FormOwner& o : owners) most = std::max(most, o.kept);
    return most;
  }

  // A typed form skips the sharing rules, so only leftOut can exclude it. Any other form came from
  // a word in words_, so ours is not empty for it.
  FoundForm described(std::uint32_t f) const {
    const IndexedForm form = index_.form(f);
    FoundForm found{form.text, form.verses.size(), {}, true};
    const bool typed = typedForms_.contains(f);
    std::vector<FormOwner> ours, others;
    for (const FormOwner& o : usableOwners(form, typed)) (words_.contains(o.word) ? ours : others).push_back(o);
    bool auxiliaryOther = false, closerOther = false;
    for (const FormOwner& o : others) {
      const IndexedWord other = index_.word(o.word);
      found.alsoOf.push_back(other.stem);
      auxiliaryOther = auxiliaryOther || other.auxiliary;
      // With ours keeping 2 letters and the other word 3, a form in 126 verses is dropped once
      // that word has 126 own verses or more; with 125 it stays.
      closerOther = closerOther || (o.kept > mostKept(ours) && index_.ownVerses(o.word) >= found.verses);
    }
    if (!typed && !others.empty())
      found.included = !options_.leaveOutShared && (options_.auxiliaries || !auxiliaryOther) && !closerOther;
    found.included = found.included && !leftOut(form.text);
    return found;
  }

  // Both references must outlive the object, which formsOfWord ensures by using it within one
  // expression.
  const WordIndex& index_;
  const FormsOptions& options_;
  const bool capital_;
  std::set<std::uint32_t> typedForms_;
  std::set<std::uint32_t> words_;  // the words the typed forms lead to
  std::string typedText_;          // the typed word when the text does not hold it
};

}  // namespace

std::vector<FoundForm> formsOfWord(const WordIndex& index, std::string_view typed, bool loose,
                                   const FormsOptions& options) {
  return Resolution(index, typed, loose, options).forms();
}

}  // namespace biblija
