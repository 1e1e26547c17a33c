#pragma once
// A repository on a server, downloaded with curl. A cancel ends a download
// at curl's next progress report (one at least every second, also while it
// waits), and so does a server that sends nothing for a minute.
#include "sword/repository_source.h"

namespace biblija::sword {

class ServerRepository : public RepositorySource {
 public:
  // address: "https://host[:port]/path", without a trailing slash.
  explicit ServerRepository(std::string address);

  std::string where(const std::string& file) const override;
  std::string read(const std::string& file, std::uint64_t maxBytes, const InstallProgress& progress) override;
  void copy(const std::string& file, const std::filesystem::path& to, std::uint64_t maxBytes,
            const InstallProgress& progress) override;
  std::vector<std::string> files(const std::string& folder, const InstallProgress& progress) override;

 private:
  std::string address_;
};

}  // namespace biblija::sword
