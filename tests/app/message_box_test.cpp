// The error box of a command: its caption and the full stop rule.
#include <gtest/gtest.h>

#include "app/message_box.h"

namespace biblija {
namespace {

// A last character above '.' in code order, such as 't' or 'а', gets a full stop. '!', ')' and the
// blank lie below it and '.' is equal, so these texts stay as they are, as does an empty one.
TEST(ErrorMessageTest, AddsAFullStopUnlessTheTextEndsInACharacterSortingBeforeIt) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"Cannot create file /tmp/x.txt", "Cannot create file /tmp/x.txt."},
      {"Previse pronadjenih podataka po zadatom kriterijumu !",
       "Previse pronadjenih podataka po zadatom kriterijumu !"},
      {"Stream write error.", "Stream write error."},
      {"page (\"x\")", "page (\"x\")"},
      {"ends in a blank ", "ends in a blank "},
      {"Грешка", "Грешка."},
      {"", ""},
  };
  std::vector<MessageBoxRequest> shown;
  // The requests are collected here and then checked one by one.
  interceptMessageBoxes([&](const MessageBoxRequest& request) { shown.push_back(request); });
  for (const auto& [text, expected] : cases) showErrorMessage(nullptr, QString::fromUtf8(text));
  // The hook refers to the local vector, so it is taken out before the vector goes.
  interceptMessageBoxes({});

  // Must hold before the loop, which uses the same index for both lists.
  ASSERT_EQ(shown.size(), std::size(cases));
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].kind, MessageBoxRequest::Kind::Error);
    EXPECT_EQ(shown[i].caption, "app_tests");  // the executable's name
    EXPECT_EQ(shown[i].text, QString::fromUtf8(cases[i].shown));
  }
}

}  // namespace
}  // namespace biblija
