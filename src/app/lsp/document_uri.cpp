/*
 * Turns document URIs into file paths and back by cutting or adding the scheme and percent-coding
 * the rest. The isFileUri test picks the branch in uriFilePath and gates fileUriPath, so both
 * agree on what names a file. Paths are made absolute before they are encoded.
 */
#include "app/lsp/document_uri.h"

#include "app/inputs/absolute_path.h"

namespace corvane::app::lsp {

namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool unreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string percentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      int high = hexValue(text[i + 1]);
      int low = hexValue(text[i + 2]);
      // The bitwise test is zero only for "%00"; a rejected escape falls through and has just its
      // "%" copied.
      if (high >= 0 && low >= 0 && (high | low) != 0) {
        out += static_cast<char>(high * 16 + low);
        // Decoded bytes are not read again: "%2541" gives "%41", not "A".
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::string percentEncodePath(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(path.size());
  // Unsigned, so bytes above 127 index the table within 0 to 15.
  for (unsigned char c : path) {
    if (unreserved(c) || c == '/') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

namespace {
constexpr std::string_view kScheme = "file://";
}  // namespace

bool isFileUri(std::string_view uri) { return uri.starts_with(kScheme); }

std::string uriFilePath(std::string_view uri) {
  // The size test keeps substr from throwing on shorter URIs.
  if (!isFileUri(uri)) return percentDecode(uri.size() > 7 ? uri.substr(7) : "");
  std::string_view rest = uri.substr(kScheme.size());
  std::size_t pathStart = rest.find('/');
  return percentDecode(pathStart == std::string_view::npos ? std::string_view() : rest.substr(pathStart));
}

std::optional<std::string> fileUriPath(const std::string& uri) {
  if (!isFileUri(uri)) return std::nullopt;
  return uriFilePath(uri);
}

std::string fileUri(const std::string& fileName) {
  return std::string(kScheme) + percentEncodePath(absolutePath(fileName, "."));
}

}  // namespace corvane::app::lsp
