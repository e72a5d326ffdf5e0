#include "app/lsp/file_text.h"

#include <variant>

#include "app/lsp/document_uri.h"
#include "services/io/io_error.h"
#include "services/io/source_file.h"
#include "text/utf8.h"

namespace corvane::app::lsp {

std::shared_ptr<const std::string> fileTextOf(const std::string& uri) {
  if (!isFileUri(uri)) return nullptr;
  const std::string path = uriFilePath(uri);
  try {
    auto read = services::readSourceFile(path, path);
    auto* bytes = std::get_if<std::string>(&read);
    if (bytes == nullptr) return nullptr;
    // As the parse reads it, so that positions in it are the parse's.
    text::repairUtf8(*bytes);
    return std::make_shared<const std::string>(std::move(*bytes));
  } catch (const services::IoError&) {
    // A file gone or unreadable: the editor's document has no file to go back to.
  }
  return nullptr;
}

}  // namespace corvane::app::lsp
