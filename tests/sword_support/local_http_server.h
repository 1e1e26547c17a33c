#pragma once
// A folder served over HTTP on 127.0.0.1 by Python's http.server, on a free
// port, for as long as the object lives. Tests never reach the internet.
#include <filesystem>
#include <string>
#include <vector>

#include "python_server.h"

namespace biblija::testing {

// What the server does instead of serving a file, for a request whose path
// holds `path`.
struct HttpRule {
  enum class Answer {
    Stall,     // keeps the connection open and says nothing, as a repository that has stopped answering
    Endless,   // 200, then bytes without end
    Trickle,   // 200, then a byte every 0.4 s: never silent for long, never done
    Status,    // the status `value` ("302") with an HTML page as its body and no Location
    Redirect,  // 302 to the address `value`
  };
  std::string path;
  Answer answer;
  std::string value = {};
};

class LocalHttpServer {
 public:
  explicit LocalHttpServer(const std::filesystem::path& folder, const std::vector<HttpRule>& rules = {});
  // The same with a request whose path holds stallOn never answered.
  LocalHttpServer(const std::filesystem::path& folder, const std::string& stallOn);

  // "http://127.0.0.1:PORT"
  const std::string& address() const { return address_; }

  // Whether a request has come that a Stall rule leaves unanswered. Does not wait.
  bool stalled();
  // Ends the server at once, which closes the connections it holds open.
  void breakOff();

 private:
  PythonServer server_;  // its standard output tells of a stall
  bool stalled_ = false;
  std::string address_;
};

}  // namespace biblija::testing
