#pragma once

namespace corvane::app::lsp {

// Serves one editor on standard input and output and ends the process: status
// 0 after the exit notification, 1 at the end of the input, after a bad
// header or after a failure (its text on standard error).
[[noreturn]] void lspMain(bool fsLog, bool lspLog);

}  // namespace corvane::app::lsp
