#pragma once

// The protocol's error codes, which the messages and the errors of responses both name.

namespace corvane::app::lsp {

inline constexpr int kParseError = -32700;
inline constexpr int kInvalidRequest = -32600;
inline constexpr int kMethodNotFound = -32601;
inline constexpr int kInvalidParams = -32602;
inline constexpr int kInternalError = -32603;
inline constexpr int kServerNotInitialized = -32002;

}  // namespace corvane::app::lsp
