#pragma once
// A server written in Python, run by Debian's python3 on 127.0.0.1 for as long as the
// object lives and stopped by its process id. The script listens on a free
// port and says so in its first line, "... port 41234 ...", as
// `python3 -m http.server` does.
#include <sys/types.h>

#include <string>
#include <vector>

namespace biblija::testing {

class PythonServer {
 public:
  // Throws std::runtime_error when the script does not start listening.
  PythonServer(const char* script, const std::vector<std::string>& args);
  ~PythonServer();
  PythonServer(const PythonServer&) = delete;
  PythonServer& operator=(const PythonServer&) = delete;

  int port() const { return port_; }
  // The script's standard output past its first line, for what it tells later.
  int output() const { return output_; }
  // Ends the server at once, which closes the connections it holds open.
  void kill();

 private:
  void end(int signal);
  void stop();

  pid_t pid_ = -1;
  int output_ = -1;
  int port_ = 0;
};

}  // namespace biblija::testing
