/*
 * Turns a folder listing into names: href values are cut out of the page and their escapes undone,
 * while a text without any is read line by line. Both ways end in addOnce, which asks
 * isPlainFileName about the decoded name, so that "a%2Fb" is refused just as "a/b" is.
 */
#include "sword/folder_listing.h"

#include <algorithm>
#include <optional>

namespace biblija::sword {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The link's text with %XX decoded and HTML's &amp; read, or nothing when an
// escape is malformed.
std::optional<std::string> decodedLink(std::string_view link) {
  std::string name;
  for (std::size_t i = 0; i < link.size(); ++i) {
    if (link[i] == '%') {
      if (i + 2 >= link.size() || hexValue(link[i + 1]) < 0 || hexValue(link[i + 2]) < 0) return std::nullopt;
      // "%4a" gives 4 * 16 + 10 = 74, the letter J; the loop's own step passes the third
      // character.
      name += char(hexValue(link[i + 1]) * 16 + hexValue(link[i + 2]));
      i += 2;
    } else if (link.substr(i).starts_with("&amp;")) {
      name += '&';
      i += 4;
    } else {
      name += link[i];
    }
  }
  return name;
}

void addOnce(std::vector<std::string>& names, std::string name) {
  if (isPlainFileName(name) && std::find(names.begin(), names.end(), name) == names.end())
    names.push_back(std::move(name));
}

// The values of href attributes: href="x", href='x' or href=x, in any letter case.
std::vector<std::string_view> links(std::string_view page) {
  // Lowering changes bytes in place, so an offset found in this copy holds in the page too. The
  // values are cut from the page itself, since the copy is gone on return; they stay valid as long
  // as the caller's text.
  std::string lower(page);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  std::vector<std::string_view> found;
  for (std::size_t at = lower.find("href"); at != std::string::npos; at = lower.find("href", at + 4)) {
    std::size_t i = at + 4;
    while (i < page.size() && (page[i] == ' ' || page[i] == '\t' || page[i] == '\n' || page[i] == '\r')) ++i;
    if (i >= page.size() || page[i] != '=') continue;
    ++i;
    while (i < page.size() && (page[i] == ' ' || page[i] == '\t')) ++i;
    if (i >= page.size()) break;
    const char quote = page[i];
    const bool quoted = quote == '"' || quote == '\'';
    const std::size_t start = quoted ? i + 1 : i;
    // An unquoted value ends at white space or ">"; a value whose end is missing runs to the end
    // of the page.
    const std::size_t end = quoted ? page.find(quote, start) : page.find_first_of(" \t\r\n>", start);
    found.push_back(page.substr(start, (end == std::string_view::npos ? page.size() : end) - start));
  }
  return found;
}

}  // namespace

bool isPlainFileName(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a control
    // byte without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F;
  });
}

std::vector<std::string> plainNamesInListing(std::string_view listing) {
  std::vector<std::string> names;
  const std::vector<std::string_view> hrefs = links(listing);
  if (!hrefs.empty()) {
    for (std::string_view link : hrefs) {
      // "?C=N;O=D" sorts the page, "#top" stays on it: neither is a file.
      if (link.find_first_of("?#") != std::string_view::npos) continue;
      if (std::optional<std::string> name = decodedLink(link)) addOnce(names, std::move(*name));
    }
    return names;
  }
  std::size_t start = 0;
  while (start < listing.size()) {
    std::size_t end = listing.find('\n', start);
    if (end == std::string_view::npos) end = listing.size();
    std::string_view line = listing.substr(start, end - start);
    // Lines may end in CR LF, and a CR left on would make the name fail as holding a control byte.
    if (line.ends_with('\r')) line.remove_suffix(1);
    addOnce(names, std::string(line));
    start = end + 1;
  }
  return names;
}

}  // namespace biblija::sword
