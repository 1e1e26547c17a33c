#include "app/text_size.h"

#include <algorithm>
#include <array>

#include "controls/program_settings.h"

namespace biblija {
namespace {

constexpr std::array kSteps{80, 90, 100, 110, 125, 150, 175, 200, 250, 300};
static_assert(kSteps.front() == kSmallestTextSize && kSteps.back() == kLargestTextSize);

QString keyOf(TextSizeOf what) {
  return what == TextSizeOf::Reader ? QStringLiteral("view/readerTextSize") : QStringLiteral("view/listTextSize");
}

}  // namespace

int largerTextSize(int percent) {
  const auto next = std::upper_bound(kSteps.begin(), kSteps.end(), percent);
  return next == kSteps.end() ? kLargestTextSize : *next;
}

int smallerTextSize(int percent) {
  const auto next = std::lower_bound(kSteps.begin(), kSteps.end(), percent);
  return next == kSteps.begin() ? kSmallestTextSize : *(next - 1);
}

int savedTextSize(TextSizeOf what) {
  bool number = false;
  const int percent = savedProgramSetting(keyOf(what), kDesignTextSize).toInt(&number);
  return number ? std::clamp(percent, kSmallestTextSize, kLargestTextSize) : kDesignTextSize;
}

void saveTextSize(TextSizeOf what, int percent) { saveProgramSetting(keyOf(what), percent); }

}  // namespace biblija
