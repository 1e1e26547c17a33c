#pragma once
// A file the installer makes in its own work folder: created anew, never
// through a name that already exists, with every write and the close
// checked, so that a full disk cannot leave a short file that looks whole.
#include <filesystem>
#include <string_view>

namespace biblija::sword {

class NewFile {
 public:
  // Throws SwordError when the file cannot be created.
  explicit NewFile(const std::filesystem::path& path);
  ~NewFile();
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  // Each throws SwordError naming the file when the system refuses.
  void write(std::string_view bytes);
  void sync();  // the bytes written are on disk, not only in the system's cache
  void close();

 private:
  std::filesystem::path path_;
  int fd_ = -1;
};

// Writes bytes as a new file, checked as NewFile checks it.
void writeNewFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace biblija::sword
