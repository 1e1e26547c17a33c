#pragma once
// Where a repository's files come from: a server (http://, https://, ftp://)
// or a local folder laid out as one. Nothing a repository sends is trusted:
// only a complete answer with the file itself counts (for http, a 2xx answer
// after at most a few redirects to http or https), every file has a size
// limit, a folder's names are only plain file names, and from a local folder
// only regular files are read, so that a FIFO or a device cannot hold or
// flood the transfer.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "sword/sword_install.h"

namespace biblija::sword {

class RepositorySource {
 public:
  // Throws SwordError for an address of another kind than the three.
  static std::unique_ptr<RepositorySource> open(const std::string& location);
  virtual ~RepositorySource() = default;

  // The file's address or path, for messages.
  virtual std::string where(const std::string& file) const = 0;
  // The bytes of a file of the repository ("mods.d.tar.gz"). Throws
  // SwordError when it cannot be had or is larger than maxBytes, and
  // SwordCancelled when progress says stop.
  virtual std::string read(const std::string& file, std::uint64_t maxBytes, const InstallProgress& progress) = 0;
  // The same into the file `to`.
  virtual void copy(const std::string& file, const std::filesystem::path& to, std::uint64_t maxBytes,
                    const InstallProgress& progress) = 0;
  // The plain names of the files in a folder of the repository ("modules/texts/ztext/kjv").
  virtual std::vector<std::string> files(const std::string& folder, const InstallProgress& progress) = 0;
};

// Throws SwordCancelled when the caller has asked to stop.
void throwIfCancelled(const InstallProgress& progress);

}  // namespace biblija::sword
