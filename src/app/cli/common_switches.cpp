#include "app/cli/common_switches.h"

#include <utility>

namespace corvane::app {

cli::Node compactSwitch() { return cli::flag('c', "compact", "Render compact for easy parsing by tools like Syntastic"); }

cli::Node socketOption() { return cli::option('s', "socket", "FILE", "The socket to connect via"); }

cli::Node fileSystemLogSwitch(std::string longName) {
  return cli::flag(0, std::move(longName), "Log filesystem notifications to <system tempdir>/cor-vane-fs.log");
}

}  // namespace corvane::app
