#include "app/lsp/lsp_main.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/failures/failure_text.h"
#include "app/lsp/message_loop.h"
#include "app/lsp/startup.h"
#include "services/log/logger.h"
#include "services/project/processor_count.h"
#include "services/threads/malloc_tuning.h"
#include "syntax/chunk_pool.h"

namespace corvane::app::lsp {

namespace {

// Standard output carries only protocol messages: the protocol gets its own
// descriptor and whatever else writes to standard output lands on standard error.
int takeProtocolOutput() {
  int protocol = ::dup(STDOUT_FILENO);
  if (protocol < 0) return STDOUT_FILENO;
  ::dup2(STDERR_FILENO, STDOUT_FILENO);
  return protocol;
}

[[noreturn]] void endRun(int status) {
  services::resetLogging();  // closes every log file
  std::cerr.flush();
  std::_Exit(status);
}

// The free memory a language server between requests keeps for the next ones.
constexpr std::size_t kKeptFreeMemory = std::size_t{16} << 20;

// Wholly free blocks of the trees' pool kept for the next trees: one, as the project's trees are
// made once, and an edited document's tree is remade while the one before is still held.
constexpr std::size_t kFreeChunkBlocksKept = 1;

// Enough workers that a long parse or two leave the editor's other requests answered.
std::size_t workerThreads() { return static_cast<std::size_t>(std::max(4, services::processorCount())); }

}  // namespace

void lspMain(bool fsLog, bool lspLog) {
  services::tuneMallocForServing(services::processorCount());
  // An editor's edits of a large document remake its tree at each one; the old tree's blocks go
  // back rather than sit free beside the new one's.
  syntax::keepFreeChunkBlocks(kFreeChunkBlocksKept);
  // A vanished editor shows as a failed write, not as a signal.
  std::signal(SIGPIPE, SIG_IGN);
  std::cout.flush();
  FrameWriter writer(takeProtocolOutput());
  Outgoing out(writer);
  // Never joined: the run ends the process, whatever a worker is still parsing.
  services::BackgroundWorkers& workers = *new services::BackgroundWorkers(workerThreads());
  // A large parse, a document's texts and the answers about it are free once its work is done,
  // but stay with the process until given back.
  workers.whenIdle([] { services::giveBackFreeMemory(kKeptFreeMemory); });
  DocumentLints lints(out, workers);
  LspSession session{{}, out, workers, lints};
  FrameReader input(STDIN_FILENO);
  int status = 1;
  try {
    status = serveEditor(input, session, projectStartup(fsLog, lspLog));
  } catch (const std::exception& failure) {
    std::cerr << "corvane: " << commandFailureText(failure) << '\n';  // as every command words a failure
    endRun(1);
  }
  endRun(status);
}

}  // namespace corvane::app::lsp
