#pragma once
// A folder served over FTP on 127.0.0.1 by pyftpdlib (Debian's
// python3-pyftpdlib), read-only to anonymous users, on a free port, for as
// long as the object lives. Tests never reach the internet.
#include <filesystem>
#include <string>

#include "python_server.h"

namespace biblija::testing {

class LocalFtpServer {
 public:
  explicit LocalFtpServer(const std::filesystem::path& folder);

  // "ftp://127.0.0.1:PORT"
  const std::string& address() const { return address_; }

 private:
  PythonServer server_;
  std::string address_;
};

}  // namespace biblija::testing
