#include "app/server/connection.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

namespace {

using namespace corvane::app::server;
using namespace std::chrono_literals;

const std::vector<MethodRegistration> kTable{
    {"info", {}, [](const BoundParams&) -> MethodOutcome { return nlohmann::json{{"pid", 1}}; }}};

// Serves one connection with a short idle limit after the client sent `sent`, and returns all
// the client received before the server closed the connection.
std::string answerAfterSending(const std::string& sent) {
  int ends[2];
  EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
  FileDescriptor client(ends[1]);
  std::thread served([end = ends[0]] {
    FileDescriptor server(end);
    serveConnection(kTable, server, 50ms);
  });
  EXPECT_EQ(::write(client.get(), sent.data(), sent.size()), static_cast<ssize_t>(sent.size()));
  served.join();  // the server's end is closed as the thread ends
  std::string received;
  char buffer[256];
  ssize_t n;
  while ((n = ::read(client.get(), buffer, sizeof(buffer))) > 0) received.append(buffer, static_cast<std::size_t>(n));
  return received;
}

TEST(Connection, AClientThatStaysIdleIsClosedUnanswered) {
  for (const char* sent : {"", R"({"jsonrpc":"2.0","method":"info",)"}) EXPECT_EQ(answerAfterSending(sent), "") << sent;
  EXPECT_EQ(answerAfterSending(R"({"jsonrpc":"2.0","method":"info","id":1})"),
            R"({"result":{"pid":1},"jsonrpc":"2.0","id":1})");
}

}  // namespace
