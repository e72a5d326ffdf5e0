/*
 * Words the server's lines about closed connections and passes them to reportFailure, with the
 * refusal line built on the general closing line so that both name the client's process alike.
 */
#include "app/server/closing_report.h"

#include "app/server/thread_guard.h"

namespace corvane::app::server {

std::string mibText(std::size_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }
std::string kibText(std::size_t bytes) { return std::to_string(bytes >> 10) + " KiB"; }
// The shifts drop the remainder: 1536 bytes read "1 KiB", and 1048575 bytes, one short of a MiB,
// read "1023 KiB".
std::string amountText(std::size_t bytes) {
  if (bytes >= std::size_t{1} << 20) return mibText(bytes);
  if (bytes >= std::size_t{1} << 10) return kibText(bytes);
  return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

void reportClosed(const Connection& connection, const std::string& why) {
  reportFailure("socket server: closed the connection of process " + std::to_string(connection.process) + ": " +
                why);
}

void reportRefused(const Connection& connection, const std::string& why, std::size_t bytes) {
  reportClosed(connection, "its request was refused (" + why + ", " + amountText(bytes) + " read): answered with a parse error");
}

}  // namespace corvane::app::server
