#pragma once

// The points at which the language server's loop and its workers meet. A test that must force
// one interleaving sets a hook: it runs on the worker passing each point, with the document's
// URI, and may hold that worker until the loop has gone on. Unset, a point costs one load.

#include <atomic>
#include <cstdint>
#include <string_view>

namespace corvane::app::lsp {

enum class LspSeam : std::uint8_t {
  LintStarting,     // a worker is about to lint (or only parse) a text of the document, still the newest
  RequestStarting,  // a worker is about to answer a request (the URI is empty)
  DocumentLinted,   // a worker has sent the findings of a large text of the document, and joins its tables next
  DocumentJoined,   // a worker has joined the tables with the rows of a large text of the document
};

using LspSeamHook = void (*)(LspSeam, std::string_view uri);

inline std::atomic<LspSeamHook> lspSeamHook = nullptr;

inline void passLspSeam(LspSeam seam, std::string_view uri = {}) {
  if (LspSeamHook hook = lspSeamHook.load(std::memory_order_acquire)) hook(seam, uri);
}

}  // namespace corvane::app::lsp
