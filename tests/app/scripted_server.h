#pragma once

// A stand-in for the socket server: it listens on a Unix socket, takes the connections one after
// another, records the bytes of each request and plays a canned reply.

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace corvane::testing {

struct ScriptedReply {
  std::vector<std::string> chunks;  // written one after another, with a short pause between them
  bool closeAfter = false;          // else the connection stays open until the client closes it
};

class ScriptedServer {
 public:
  ScriptedServer(const std::string& socketPath, std::vector<ScriptedReply> replies);
  ~ScriptedServer();
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;

  // The request bytes of each connection taken; call it once the client has finished.
  std::vector<std::string> requests();

 private:
  void serve();

  std::vector<ScriptedReply> replies_;
  std::vector<std::string> requests_;
  int listener_ = -1;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Reply chunks made of every single byte of the text.
std::vector<std::string> bytewise(const std::string& text);

}  // namespace corvane::testing
