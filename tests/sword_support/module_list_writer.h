#pragma once
// A repository's module list (mods.d.tar.gz) with whatever entries a test
// needs, hostile ones included: names that climb out with "..", absolute
// names, long names in GNU and PAX headers, links, FIFOs, and sizes that the
// data does not keep to. Written by Python's tarfile module.
#include <filesystem>
#include <string>
#include <vector>

namespace biblija::testing {

struct ListEntry {
  enum class Kind {
    File,      // bytes are its content
    Folder,
    Symlink,   // bytes are the link's target
    Hardlink,  // bytes are the link's target
    Fifo,
    Zeros,     // bytes is a decimal number of zero bytes, made as they are packed
    Claims,    // a header claiming bytes (a decimal number) of content, and the end of the file
  };
  std::string name;
  std::string bytes;
  Kind kind = Kind::File;
};

enum class ListFormat { Ustar, Gnu, Pax };

void writeModuleList(const std::filesystem::path& file, const std::vector<ListEntry>& entries,
                     ListFormat format = ListFormat::Gnu);

}  // namespace biblija::testing
