#pragma once
// A repository in a local folder: mods.d.tar.gz and modules/ read as files.
#include "sword/repository_source.h"

namespace biblija::sword {

class FolderRepository : public RepositorySource {
 public:
  // Throws SwordError when the folder holds no module list.
  explicit FolderRepository(const std::filesystem::path& folder);

  std::string where(const std::string& file) const override;
  std::string read(const std::string& file, std::uint64_t maxBytes, const InstallProgress& progress) override;
  void copy(const std::string& file, const std::filesystem::path& to, std::uint64_t maxBytes,
            const InstallProgress& progress) override;
  std::vector<std::string> files(const std::string& folder, const InstallProgress& progress) override;

 private:
  std::filesystem::path folder_;
};

}  // namespace biblija::sword
