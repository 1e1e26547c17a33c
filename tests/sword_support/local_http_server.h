#pragma once
// A folder served over HTTP on 127.0.0.1 by Python's http.server, on a free
// port, for as long as the object lives. Tests never reach the internet.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace biblija::testing {

class LocalHttpServer {
 public:
  explicit LocalHttpServer(const std::filesystem::path& folder);
  // The same, except that a request whose path holds stallOn is never
  // answered: the server keeps the connection open and says nothing, as a
  // repository does that has stopped answering.
  LocalHttpServer(const std::filesystem::path& folder, const std::string& stallOn);
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // "http://127.0.0.1:PORT"
  const std::string& address() const { return address_; }

  // Whether a request has come that the server leaves unanswered. Does not wait.
  bool stalled();
  // Ends the server at once, which closes the connections it holds open.
  void breakOff();

 private:
  void start(const std::vector<std::string>& args);
  void stop();

  pid_t pid_ = -1;
  int output_ = -1;  // the server's standard output, where it tells of a stall
  bool stalled_ = false;
  std::string address_;
};

}  // namespace biblija::testing
