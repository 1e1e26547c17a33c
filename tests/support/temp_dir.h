#pragma once
// A scratch folder that a test owns and that is removed with it.
#include <filesystem>
#include <string_view>

namespace biblija::testing {

class TempDir {
 public:
  // In the system's temporary folder, or in `parent`.
  explicit TempDir(const std::filesystem::path& parent = std::filesystem::temp_directory_path());
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes bytes to path()/relative, creating the folders on the way.
  std::filesystem::path write(const std::filesystem::path& relative, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

}  // namespace biblija::testing
