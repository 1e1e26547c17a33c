#include "sword/server_repository.h"

#include <curl/curl.h>

#include <functional>
#include <memory>
#include <optional>

#include "builder/message_text.h"
#include "sword/folder_listing.h"
#include "sword/new_file.h"

namespace fs = std::filesystem;

namespace biblija::sword {
namespace {

constexpr long kConnectSeconds = 30;
// A repository that moved is followed this far, and no further.
constexpr long kMaxRedirects = 5;
// A folder's listing: a few names, or an index page of a few kB.
constexpr std::uint64_t kMaxListingSize = std::uint64_t(4) << 20;

std::string shown(const std::string& address) { return "'" + builder::withControlsEscaped(address) + "'"; }

// One download: where its bytes go, how far and how slowly it may go, and whether to stop.
struct Transfer {
  std::function<bool(const char*, std::size_t)> take;  // false: the bytes cannot be kept
  std::uint64_t maxBytes;
  SlowestTransfer slowest;
  const InstallProgress& progress;
  std::uint64_t received = 0;
  bool tooLarge = false;
  bool cancelled = false;
};

std::size_t receive(char* data, std::size_t size, std::size_t count, void* transfer) {
  auto& to = *static_cast<Transfer*>(transfer);
  const std::size_t bytes = size * count;
  to.received += bytes;
  if (to.received > to.maxBytes) {
    to.tooLarge = true;
    return 0;  // curl stops with a write error
  }
  return to.take(data, bytes) ? bytes : 0;
}

int report(void* transfer, curl_off_t total, curl_off_t done, curl_off_t, curl_off_t) {
  auto& watch = *static_cast<Transfer*>(transfer);
  if (watch.progress.onBytes) watch.progress.onBytes((unsigned long)(total), (unsigned long)(done));
  watch.cancelled = watch.progress.cancelled && watch.progress.cancelled();
  return watch.cancelled ? 1 : 0;  // non-zero ends the download
}

using Curl = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

// Downloads the address into the transfer; a folder's address with
// `namesOnly` gives an ftp server's list of names, not its long listing.
// Throws SwordError, or SwordCancelled.
void download(const std::string& address, Transfer& transfer, bool namesOnly = false) {
  const Curl curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) throw SwordError("cannot start a download");
  CURL* handle = curl.get();
  const bool secure = address.starts_with("https://");
  curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, secure ? "https" : "http,https,ftp");
  // A redirect never leaves https for http, nor goes to a file or another protocol.
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);  // the window downloads from a thread of its own
  curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(transfer.maxBytes));
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, report);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, transfer.slowest.bytesPerSecond);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, transfer.slowest.seconds);
  if (namesOnly) curl_easy_setopt(handle, CURLOPT_DIRLISTONLY, 1L);
  const CURLcode result = curl_easy_perform(handle);
  if (transfer.cancelled) throw SwordCancelled();
  if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
    throw SwordError("the file " + shown(address) + " is larger than " + std::to_string(transfer.maxBytes >> 20) +
                     " MiB, more than any SWORD module holds");
  if (result == CURLE_UNSUPPORTED_PROTOCOL) {  // the address's own protocol is supported: a redirect was refused
    const char* target = nullptr;
    curl_easy_getinfo(handle, CURLINFO_EFFECTIVE_URL, &target);
    throw SwordError("the server redirected " + shown(address) + " to " + shown(target ? target : "") +
                     ": a download follows a redirect only to " + (secure ? "https" : "http or https"));
  }
  curl_off_t connecting = 0;
  curl_easy_getinfo(handle, CURLINFO_CONNECT_TIME_T, &connecting);
  if (result == CURLE_OPERATION_TIMEDOUT && connecting > 0)
    throw SwordError("stopped downloading " + shown(address) + ": the server sent less than " +
                     std::to_string(transfer.slowest.bytesPerSecond) + " bytes a second for " +
                     std::to_string(transfer.slowest.seconds) + " seconds");
  if (result == CURLE_OPERATION_TIMEDOUT || result == CURLE_COULDNT_CONNECT || result == CURLE_COULDNT_RESOLVE_HOST)
    throw SwordError("cannot reach " + shown(address) + ": " + curl_easy_strerror(result));
  long code = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
  if (result == CURLE_HTTP_RETURNED_ERROR || (result == CURLE_OK && !address.starts_with("ftp://") && code / 100 != 2))
    throw SwordError("the server answered " + std::to_string(code) + " instead of sending " + shown(address));
  if (result != CURLE_OK) throw SwordError("cannot download " + shown(address) + ": " + curl_easy_strerror(result));
}

std::string readBytes(const std::string& address, std::uint64_t maxBytes, SlowestTransfer slowest,
                      const InstallProgress& progress, bool namesOnly) {
  std::string bytes;
  Transfer transfer{[&](const char* data, std::size_t size) {
                      bytes.append(data, size);
                      return true;
                    },
                    maxBytes, slowest, progress};
  download(address, transfer, namesOnly);
  return bytes;
}

}  // namespace

ServerRepository::ServerRepository(std::string address, SlowestTransfer slowest)
    : address_(std::move(address)), slowest_(slowest) {}

std::string ServerRepository::where(const std::string& file) const { return address_ + "/" + file; }

std::string ServerRepository::read(const std::string& file, std::uint64_t maxBytes, const InstallProgress& progress) {
  return readBytes(where(file), maxBytes, slowest_, progress, false);
}

void ServerRepository::copy(const std::string& file, const fs::path& to, std::uint64_t maxBytes,
                            const InstallProgress& progress) {
  NewFile out(to);
  // curl calls back from C: a write's failure is kept and thrown once it has stopped.
  std::optional<SwordError> writeError;
  Transfer transfer{[&](const char* data, std::size_t size) {
                      try {
                        out.write({data, size});
                        return true;
                      } catch (const SwordError& error) {
                        writeError = error;
                        return false;
                      }
                    },
                    maxBytes, slowest_, progress};
  try {
    download(where(file), transfer);
  } catch (const SwordCancelled&) {
    throw;
  } catch (const SwordError&) {
    if (!writeError) throw;
  }
  if (writeError) throw *writeError;
  out.close();
}

std::vector<std::string> ServerRepository::files(const std::string& folder, const InstallProgress& progress) {
  // The trailing slash asks an http server for the folder's index page, an
  // ftp server for the folder's names.
  return plainNamesInListing(readBytes(where(folder) + "/", kMaxListingSize, slowest_, progress, true));
}

}  // namespace biblija::sword
