#pragma once
// A folder served over HTTP on 127.0.0.1 by Python's http.server, on a free
// port, for as long as the object lives. Tests never reach the internet.
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace biblija::testing {

class LocalHttpServer {
 public:
  explicit LocalHttpServer(const std::filesystem::path& folder);
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // "http://127.0.0.1:PORT"
  const std::string& address() const { return address_; }

 private:
  void stop();

  pid_t pid_ = -1;
  std::string address_;
};

}  // namespace biblija::testing
