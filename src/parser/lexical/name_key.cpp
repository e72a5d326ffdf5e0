#include "parser/lexical/name_key.h"

#include "parser/kernel/utf8.h"
#include "parser/lexical/char_classes.h"
#include "parser/lexical/unicode.h"

namespace corvane::parser {

void appendNameKey(std::string& out, std::string_view name) {
  for (uint32_t i = 0; i < name.size();) {
    unsigned char b = static_cast<unsigned char>(name[i]);
    if (b < 0x80) {
      out += asciiLower(b);
      ++i;
      continue;
    }
    uint32_t len;
    char32_t c = decodeAt(name, i, len);
    appendLowerCase(out, c);
    i += len;
  }
}

std::string nameKey(std::string_view name) {
  std::string key;
  key.reserve(name.size());
  appendNameKey(key, name);
  return key;
}

}  // namespace corvane::parser
