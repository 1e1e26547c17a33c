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

// http.server's file handler, except for the requests that a rule answers
// otherwise (rules as arguments: path, answer, value); it announces the port
// as `python3 -m http.server` does, and each stall.
constexpr const char* kServer = R"(
import functools, http.server, sys, threading
folder = sys.argv[1]
rules = [sys.argv[i:i + 3] for i in range(2, len(sys.argv), 3)]
class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        for path, answer, value in rules:
            if path in self.path:
                return getattr(self, answer)(value)
        super().do_GET()
    def stall(self, value):
        print("stalled", self.path, flush=True)
        threading.Event().wait()
    def endless(self, value):
        self.send_response(200)
        self.end_headers()
        block = b"\0" * 65536
        while True:
            self.wfile.write(block)
    def status(self, value):
        body = b"<html><body>The file has moved.</body></html>"
        self.send_response(int(value))
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def redirect(self, value):
        self.send_response(302)
        self.send_header("Location", value)
        self.send_header("Content-Length", "0")
        self.end_headers()
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=folder))
server.daemon_threads = True
print("Serving HTTP on 127.0.0.1 port", server.server_address[1], "...", flush=True)
server.serve_forever()
)";

const char* answerName(HttpRule::Answer answer) {
  switch (answer) {
    case HttpRule::Answer::Stall: return "stall";
    case HttpRule::Answer::Endless: return "endless";
    case HttpRule::Answer::Status: return "status";
    case HttpRule::Answer::Redirect: return "redirect";
  }
  return "";
}

}  // namespace

LocalHttpServer::LocalHttpServer(const std::filesystem::path& folder, const std::vector<HttpRule>& rules) {
  start(rules, folder);
}

LocalHttpServer::LocalHttpServer(const std::filesystem::path& folder, const std::string& stallOn) {
  start({{stallOn, HttpRule::Answer::Stall}}, folder);
}

void LocalHttpServer::start(const std::vector<HttpRule>& rules, const std::filesystem::path& folder) {
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  std::vector<std::string> args{"python3", "-u", "-c", kServer, folder.string()};
  for (const HttpRule& rule : rules) args.insert(args.end(), {rule.path, answerName(rule.answer), rule.value});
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
