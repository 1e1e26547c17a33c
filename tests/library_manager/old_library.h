#pragma once
// A library that a build must replace, or leave as it was when it fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "temp_dir.h"

namespace biblija::testing {

inline std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void writeOldLibrary(const TempDir& folder) {
  folder.write("Biblija/sadrzaj.htm", "old contents");
  folder.write("Biblija/01_1MO/011MO001.htm", "old page");
}

inline void expectOldLibrary(const TempDir& folder) {
  EXPECT_EQ(fileText(folder.path() / "Biblija/sadrzaj.htm"), "old contents");
  EXPECT_EQ(fileText(folder.path() / "Biblija/01_1MO/011MO001.htm"), "old page");
}

}  // namespace biblija::testing
