#include "local_http_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <regex>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace biblija::testing {
namespace {

// http.server's file handler, except for the requests it leaves unanswered;
// it announces the port as `python3 -m http.server` does, and each stall.
constexpr const char* kStallingServer = R"(
import functools, http.server, sys, threading
folder, stall_on = sys.argv[1], sys.argv[2]
class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        if stall_on in self.path:
            print("stalled", self.path, flush=True)
            threading.Event().wait()
        else:
            super().do_GET()
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=folder))
print("Serving HTTP on 127.0.0.1 port", server.server_address[1], "...", flush=True)
server.serve_forever()
)";

}  // namespace

LocalHttpServer::LocalHttpServer(const std::filesystem::path& folder) {
  start({"python3", "-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", folder.string()});
}

LocalHttpServer::LocalHttpServer(const std::filesystem::path& folder, const std::string& stallOn) {
  start({"python3", "-u", "-c", kStallingServer, folder.string(), stallOn});
}

void LocalHttpServer::start(const std::vector<std::string>& arguments) {
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  std::vector<std::string> args = arguments;
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const int error = posix_spawnp(&pid_, "python3", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  output_ = out[0];
  if (error != 0) {
    pid_ = -1;
    stop();
    throw std::runtime_error("cannot start python3 -m http.server");
  }
  // "Serving HTTP on 127.0.0.1 port 41234 (http://127.0.0.1:41234/) ..." once it listens.
  std::string line;
  char c = 0;
  while (::read(output_, &c, 1) == 1 && c != '\n') line += c;
  std::smatch port;
  if (!std::regex_search(line, port, std::regex(" port ([0-9]+) "))) {
    stop();
    throw std::runtime_error("http.server did not start: " + line);
  }
  address_ = "http://127.0.0.1:" + port[1].str();
}

LocalHttpServer::~LocalHttpServer() { stop(); }

bool LocalHttpServer::stalled() {
  pollfd ready{output_, POLLIN, 0};
  char c = 0;
  if (!stalled_ && ::poll(&ready, 1, 0) == 1 && ::read(output_, &c, 1) == 1) stalled_ = true;
  return stalled_;
}

void LocalHttpServer::breakOff() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

void LocalHttpServer::stop() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  if (output_ >= 0) ::close(output_);
  output_ = -1;
}

}  // namespace biblija::testing
