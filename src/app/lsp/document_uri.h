#pragma once

// Between the editor's document addresses (URIs) and the file paths of the
// language services.

#include <optional>
#include <string>
#include <string_view>

namespace corvane::app::lsp {

// The file path of a document URI: a "file://" URI loses its scheme and its
// authority and is percent-decoded ("file:///a/my%20b.vhd" -> "/a/my b.vhd");
// any other URI loses its first seven characters and is percent-decoded the
// same way. An escape that would decode to a NUL byte, and a "%" not followed
// by two hexadecimal digits, stay as written.
std::string uriFilePath(std::string_view uri);

// The "file://" URI of a file name: a relative name is joined to the working
// directory (throws IoError when it cannot be read), "." components and
// repeated separators are dropped, and every byte but the unreserved
// characters and "/" is percent-encoded.
std::string fileUri(const std::string& fileName);

// Whether the URI names a file ("file://"); an editor's unsaved document, say, has another scheme.
bool isFileUri(std::string_view uri);

// The file path of a "file://" URI; none for any other, which names no file.
std::optional<std::string> fileUriPath(const std::string& uri);

// Percent-decoding and -encoding on their own.
std::string percentDecode(std::string_view text);
std::string percentEncodePath(std::string_view path);

}  // namespace corvane::app::lsp
