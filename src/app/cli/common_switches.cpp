/*
 * Builds a fresh node on each call for switches that several commands share, so their names and
 * help texts cannot drift apart; the log switch takes its long name from the caller.
 */
#include "app/cli/common_switches.h"

#include <utility>

namespace corvane::app {

cli::Node compactSwitch() { return cli::flag('c', "compact", "Print file:line:column:e:message, for tools such as Syntastic"); }

cli::Node socketOption() { return cli::option('s', "socket", "FILE", "The server's socket (default: corvane.sock in the configuration's folder)"); }

cli::Node fileSystemLogSwitch(std::string longName) {
  return cli::flag(0, std::move(longName), "Log filesystem notifications to <system tempdir>/cor-vane-fs.log");
}

}  // namespace corvane::app
