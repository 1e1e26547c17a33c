#pragma once
// The fixed catalogue of the 66 books in canonical order (BookTable).
#include <array>
#include <string>
#include <string_view>

namespace biblija {

struct Book {
  std::string displayName;  // Windows-1251 bytes, as shown and as written into results
  std::string_view folder;  // BookFolder: row number, "_", three-letter code ("01_1MO")
  int chapterCount;
};

inline constexpr int kBookCount = 66;
inline constexpr int kFirstNewTestamentRow = 39;  // rows 0..38 Old, 39..65 New Testament

// Which books of the catalogue a search takes, by row.
using BookChecks = std::array<bool, kBookCount>;

// The table, filled on first use and constant afterwards.
const std::array<Book, kBookCount>& bookTable();

// The display name of a row in UTF-8, for callers that show it.
std::string displayNameUtf8(int row);

}  // namespace biblija
