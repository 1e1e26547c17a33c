#include "fixture_pages.h"

#include "library/cp1251.h"

namespace biblija::testing {

std::string verseLine(int verse, std::string_view textUtf8) {
  const std::string v = std::to_string(verse);
  return "<p><a name=" + v + "></a>" + v + ". " + utf8ToCp1251(textUtf8).value() + "</p>";
}

std::string chapterPage(const std::vector<std::string>& bodyLines) {
  std::string page;
  for (int i = 0; i < 8; ++i) page += "<!-- head " + std::to_string(i) + " -->\r\n";
  for (const std::string& line : bodyLines) page += line + "\r\n";
  for (int i = 0; i < 16; ++i) page += "<!-- foot " + std::to_string(i) + " -->\r\n";
  return page;
}

}  // namespace biblija::testing
