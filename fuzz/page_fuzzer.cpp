// Feeds arbitrary bytes to the reader's page decoding: UTF-8 when the page's
// head names that charset, else Windows-1251, one character per byte.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "library/cp1251.h"
#include "reader/local_page.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString page = biblija::decodePage(bytes);
  const QString asWindows1251 = QString::fromStdString(biblija::cp1251ToUtf8(bytes.toStdString()));
  biblija::fuzzCheck(asWindows1251.size() == bytes.size(), "one character per Windows-1251 byte");

  std::string lower = bytes.toStdString();
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (lower.find("utf8") == std::string::npos && lower.find("utf-8") == std::string::npos)
    biblija::fuzzCheck(page == asWindows1251, "a page that names no UTF-8 is Windows-1251");
  else if (lower.find("charset=utf-8") != std::string::npos && lower.find("charset=utf-8") < 1000)
    biblija::fuzzCheck(page == QString::fromUtf8(bytes), "a head naming charset=utf-8 is UTF-8");
  else
    biblija::fuzzCheck(page == asWindows1251 || page == QString::fromUtf8(bytes), "UTF-8 or Windows-1251");
  return 0;
}
