#pragma once

// The method and parameter names of the JSON-RPC protocol on the socket, shared by the client and
// the server so that each is written once.

#include <string_view>

namespace corvane::app::jsonrpc {

inline constexpr std::string_view methodInfo = "info";
inline constexpr std::string_view methodKill = "kill";
inline constexpr std::string_view methodLint = "lint";
inline constexpr std::string_view methodReferences = "references";
// Both definitions calls use it: the one by identifier with "ident", the one by location with "loc".
inline constexpr std::string_view methodDefinitions = "definitions";
inline constexpr std::string_view methodCompletions = "completions";
inline constexpr std::string_view methodParse = "parse";

inline constexpr std::string_view paramContents = "contents";  // lint: the text
inline constexpr std::string_view paramFilepath = "filepath";  // lint: the file the text belongs to
inline constexpr std::string_view paramIdent = "ident";        // references, definitions by identifier
inline constexpr std::string_view paramLoc = "loc";            // completions, definitions by location
inline constexpr std::string_view paramFile = "file";          // parse: the file to parse

}  // namespace corvane::app::jsonrpc
