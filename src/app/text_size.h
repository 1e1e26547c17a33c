#pragma once
// The sizes the reader's text and the result list's text can take, in
// percent of the design size, and the size of each kept between runs.

namespace biblija {

inline constexpr int kDesignTextSize = 100;
inline constexpr int kSmallestTextSize = 80;
inline constexpr int kLargestTextSize = 300;

// The next step up or down from percent; the bounds stay where they are.
int largerTextSize(int percent);
int smallerTextSize(int percent);

enum class TextSizeOf { Reader, ResultList };

// The size saved for the reader or the list: the design size when none was
// saved, a saved size outside the bounds brought within them.
int savedTextSize(TextSizeOf what);
void saveTextSize(TextSizeOf what, int percent);

}  // namespace biblija
