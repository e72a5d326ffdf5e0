/*
 * Joins the shared text cache to the design-file parser, which runs only when the cache finds no
 * parse of the same text.
 */
#include "services/cache/parse_cache.h"

#include "parser/design_file.h"

namespace corvane::services {

ParseResultPtr parseCached(ParseCache& cache, std::string_view path, const std::string& text) {
  return cache.parseCached(path, text, [](const std::string& key, const std::string& source) {
    return parser::runDesignFileParser(key, source);
  });
}

}  // namespace corvane::services
