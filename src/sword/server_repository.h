#pragma once
// A repository on a server, downloaded with curl. A cancel ends a download
// at curl's next progress report (one at least every second, also while it
// waits), and so does a server that sends too slowly for too long: one that
// has stopped answering, or that trickles a byte now and then, which would
// hold the download for months before it reached a size limit.
#include "sword/repository_source.h"

namespace biblija::sword {

// The slowest a download may go: below bytesPerSecond on average for
// `seconds`, it stops.
struct SlowestTransfer {
  long bytesPerSecond = 1024;
  long seconds = 60;
};

class ServerRepository : public RepositorySource {
 public:
  // address: "https://host[:port]/path", without a trailing slash.
  explicit ServerRepository(std::string address, SlowestTransfer slowest = {});

  std::string where(const std::string& file) const override;
  std::string read(const std::string& file, std::uint64_t maxBytes, const InstallProgress& progress) override;
  void copy(const std::string& file, const std::filesystem::path& to, std::uint64_t maxBytes,
            const InstallProgress& progress) override;
  std::vector<std::string> files(const std::string& folder, const InstallProgress& progress) override;

 private:
  std::string address_;
  SlowestTransfer slowest_;
};

}  // namespace biblija::sword
