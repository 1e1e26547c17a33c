#include "app/versification_mappings.h"

#include <memory>

#include "sword/sword_bible.h"
#include "sword/versification_mapping.h"

namespace biblija {
namespace {

// SWORD's mappings between two versifications, made when a page first asks
// for them, so that a window that shows no chapter loads no plug-in.
class SwordMappings {
 public:
  SwordMappings(std::string first, std::string second) : first_(std::move(first)), second_(std::move(second)) {}

  std::vector<VersePlace> toSecond(const VersePlace& place) { return carried(place, toSecond_); }
  std::vector<VersePlace> toFirst(const VersePlace& place) { return carried(place, toFirst_); }

 private:
  std::vector<VersePlace> carried(const VersePlace& place, const std::optional<sword::VersificationMapping>& mapping) {
    if (!made_) make();
    return mapping ? mapping->map(place) : std::vector<VersePlace>{place};
  }

  void make() {
    made_ = true;
    try {
      toSecond_ = sword::VersificationMapping::between(first_, second_);
      toFirst_ = sword::VersificationMapping::between(second_, first_);
    } catch (const sword::SwordError&) {
    }
    if (!toSecond_ || !toFirst_) {
      toSecond_.reset();
      toFirst_.reset();
    }
  }

  std::string first_;
  std::string second_;
  bool made_ = false;
  std::optional<sword::VersificationMapping> toSecond_;
  std::optional<sword::VersificationMapping> toFirst_;
};

}  // namespace

VerseMappings mappingsBetween(const std::optional<std::string>& from, const std::optional<std::string>& to) {
  if (!from || !to || *from == *to) return {};
  auto mappings = std::make_shared<SwordMappings>(*from, *to);
  return {[mappings](const VersePlace& place) { return mappings->toSecond(place); },
          [mappings](const VersePlace& place) { return mappings->toFirst(place); }};
}

}  // namespace biblija
