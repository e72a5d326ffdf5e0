#pragma once

// The text on disk of the file a document names.

#include <memory>
#include <string>

namespace corvane::app::lsp {

// The text of the regular file that a "file://" URI names (bytes that are no UTF-8 read as
// U+FFFD, as the parser reads them); null for another URI, for what is no regular file (a FIFO is
// never waited on) and for a file that cannot be read.
std::shared_ptr<const std::string> fileTextOf(const std::string& uri);

}  // namespace corvane::app::lsp
