#include "sword/sword_transport.h"

#include <curl/curl.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>

#include <curlhttpt.h>
#include <swbuf.h>

namespace biblija::sword {
namespace {

// A server that sends less than a byte a second for this long has stopped answering.
constexpr long kStalledSeconds = 60;

// Where a download goes: a buffer, or a file opened at its first bytes (as
// SWORD's transports do, so that a missing file leaves none behind).
struct Destination {
  const char* path;
  ::sword::SWBuf* buffer;
  std::FILE* file = nullptr;
  bool failed = false;
};

std::size_t receive(char* data, std::size_t size, std::size_t count, void* destination) {
  auto& to = *static_cast<Destination*>(destination);
  const std::size_t bytes = size * count;
  if (to.buffer) {
    const unsigned long had = to.buffer->size();
    to.buffer->size(had + bytes);
    std::memcpy(to.buffer->getRawData() + had, data, bytes);
    return bytes;
  }
  if (!to.file) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(to.path).parent_path(), ignored);
    to.file = std::fopen(to.path, "wb");
    if (!to.file) return 0;  // curl stops with a write error
  }
  return std::fwrite(data, 1, bytes, to.file);
}

struct Progress {
  ::sword::StatusReporter* reporter;
  const bool& stop;  // the transport's term, set by InstallMgr::terminate
};

int report(void* progress, curl_off_t total, curl_off_t done, curl_off_t, curl_off_t) {
  auto& watch = *static_cast<Progress*>(progress);
  if (watch.reporter) watch.reporter->update((unsigned long)(total), (unsigned long)(done));
  return watch.stop ? 1 : 0;  // non-zero ends the download
}

// Downloads with SWORD's settings, as RemoteTransport::getURL promises: 0
// when all came, -2 when the server cannot be reached or stopped answering,
// -3 when the transfer was stopped, -1 on any other failure.
class Download {
 public:
  Download() : curl_(curl_easy_init()) {}
  ~Download() { curl_easy_cleanup(curl_); }
  Download(const Download&) = delete;
  Download& operator=(const Download&) = delete;

  char run(const char* url, Destination& to, Progress& progress, long connectMillis, bool passive,
           const ::sword::SWBuf& user, const ::sword::SWBuf& password) {
    if (!curl_) return -1;
    curl_easy_setopt(curl_, CURLOPT_URL, url);
    curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);  // the window downloads from a thread of its own
    curl_easy_setopt(curl_, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &to);
    curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl_, CURLOPT_XFERINFOFUNCTION, report);
    curl_easy_setopt(curl_, CURLOPT_XFERINFODATA, &progress);
    curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT_MS, connectMillis);
    curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_TIME, kStalledSeconds);
    if (std::string_view(url).starts_with("ftp://")) {
      const ::sword::SWBuf credentials = user + ":" + password;
      curl_easy_setopt(curl_, CURLOPT_USERPWD, credentials.c_str());
      curl_easy_setopt(curl_, CURLOPT_FTP_USE_EPRT, 0L);
      if (!passive) curl_easy_setopt(curl_, CURLOPT_FTPPORT, "-");
    }
    const CURLcode result = curl_easy_perform(curl_);
    if (to.file && std::fclose(to.file) != 0) to.failed = true;
    if (result == CURLE_OK) return to.failed ? -1 : 0;
    if (result == CURLE_ABORTED_BY_CALLBACK) return -3;
    if (result == CURLE_OPERATION_TIMEDOUT || result == CURLE_COULDNT_CONNECT ||
        result == CURLE_COULDNT_RESOLVE_HOST)
      return -2;
    return -1;
  }

 private:
  CURL* curl_;
};

// A SWORD transport (Base gives the reading of folder listings) whose downloads stop when asked.
template <typename Base>
class StoppableTransport : public Base {
 public:
  StoppableTransport(const char* host, ::sword::StatusReporter* reporter) : Base(host, reporter) {}

  char getURL(const char* destPath, const char* sourceURL, ::sword::SWBuf* destBuf) override {
    Destination to{destPath, destBuf};
    Progress progress{this->statusReporter, this->term};
    return Download().run(sourceURL, to, progress, this->timeoutMillis, this->passive, this->u, this->p);
  }
};

}  // namespace

::sword::RemoteTransport* newHttpTransport(const char* host, ::sword::StatusReporter* reporter) {
  return new StoppableTransport<::sword::CURLHTTPTransport>(host, reporter);
}

::sword::RemoteTransport* newFtpTransport(const char* host, ::sword::StatusReporter* reporter) {
  // RemoteTransport reads the listings of FTP servers.
  return new StoppableTransport<::sword::RemoteTransport>(host, reporter);
}

}  // namespace biblija::sword
