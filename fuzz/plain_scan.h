#pragma once
// The search run restated as a plain scan, for the randomized comparison test
// and the search-run fuzz target: every searched line of every page of the
// checked books, in order, tested with the match rule written out field by
// field. The run's fast paths (pages skipped, a required field looked for
// across the page, lines tested only where it occurs) must give the same lines.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "library/catalogue.h"
#include "library/library_paths.h"
#include "library/page.h"
#include "search/query.h"
#include "search/hit_reference.h"
#include "search/search_run.h"
#include "search/word_wrap.h"

namespace biblija::plain {

inline bool ruleHolds(const Query& q, std::string_view line) {
  const auto has = [&](const std::string& field) { return line.find(field) != std::string_view::npos; };
  bool may1 = !q.edit1.empty() && has(q.edit1);
  bool may2 = !q.edit2.empty() && has(q.edit2);
  if (q.edit1.empty() && q.edit2.empty()) may1 = may2 = true;
  const bool must1 = q.edit3.empty() || has(q.edit3);
  const bool must2 = q.edit31.empty() || has(q.edit31);
  const bool not1 = !q.edit4.empty() && has(q.edit4);
  const bool not2 = !q.edit41.empty() && has(q.edit41);
  return (may1 || may2) && must1 && must2 && !not1 && !not2;
}

// The page's lines, split one character at a time; a NUL ends the text.
inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::string line;
  bool pending = false;
  for (std::size_t i = 0; i < text.size() && text[i] != '\0'; ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      out.push_back(line);
      line.clear();
      pending = false;
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
      pending = true;
    }
  }
  if (pending) out.push_back(line);
  return out;
}

inline std::string lower(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The result lines a search of the library folder gives, all of them (no
// line limit); the pages' names must carry chapter numbers.
inline std::vector<std::string> scan(const std::filesystem::path& library, const BookChecks& checks,
                                     const Query& query, int wrapWidth) {
  std::vector<std::string> result;
  for (int row = 0; row < kBookCount; ++row) {
    if (!checks[row]) continue;
    std::vector<std::filesystem::path> pages;
    for (const auto& entry : std::filesystem::directory_iterator(library / bookTable()[row].folder))
      if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
        pages.push_back(entry.path());
    std::sort(pages.begin(), pages.end(), [](const auto& a, const auto& b) {
      return lower(a.filename().string()) < lower(b.filename().string());
    });
    for (const std::filesystem::path& page : pages) {
      std::ifstream in(page, std::ios::binary);
      const std::vector<std::string> all = lines({std::istreambuf_iterator<char>(in), {}});
      for (std::size_t k = kPageHeadLines; k + kPageFootLines < all.size(); ++k) {
        const std::string& line = all[k];
        if (!line.starts_with("<p><a ") || !ruleHolds(query, line)) continue;
        wrapVerseText(verseText(line), wrapWidth, [&](std::string_view text) { result.emplace_back(text); });
        result.push_back(hitReference(row, chapterOfPageName(page.filename().string()).value(), verseField(line)));
        result.emplace_back();
      }
    }
  }
  return result;
}

}  // namespace biblija::plain
