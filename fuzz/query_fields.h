#pragma once
// The query fields at the start of a fuzz input: up to six, each ended by
// 0x1F, in the order edit1, edit2, edit3, edit4, edit31, edit41.
#include <array>
#include <string>
#include <string_view>

namespace biblija {

// Takes the fields off the front of rest; fields that are not there are empty.
inline std::array<std::string, 6> takeQueryFields(std::string_view& rest) {
  std::array<std::string, 6> fields;
  for (std::string& field : fields) {
    const std::size_t end = rest.find('\x1F');
    if (end == std::string_view::npos) break;
    field = rest.substr(0, end);
    rest.remove_prefix(end + 1);
  }
  return fields;
}

}  // namespace biblija
