// Feeds arbitrary bytes to the reader's page decoding: UTF-8 when the page's
// head names that charset, else Windows-1251, one character per byte.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "library/cp1251.h"
#include "reader/local_page.h"

namespace {

void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString page = biblija::decodePage(bytes);
  const QString asWindows1251 = QString::fromStdString(biblija::cp1251ToUtf8(bytes.toStdString()));
  check(asWindows1251.size() == bytes.size(), "one character per Windows-1251 byte");

  std::string lower = bytes.toStdString();
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (lower.find("utf8") == std::string::npos && lower.find("utf-8") == std::string::npos)
    check(page == asWindows1251, "a page that names no UTF-8 is Windows-1251");
  else if (lower.find("charset=utf-8") != std::string::npos && lower.find("charset=utf-8") < 1000)
    check(page == QString::fromUtf8(bytes), "a head naming charset=utf-8 is UTF-8");
  else
    check(page == asWindows1251 || page == QString::fromUtf8(bytes), "UTF-8 or Windows-1251");
  return 0;
}
