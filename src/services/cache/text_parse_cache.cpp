#include "services/cache/text_parse_cache.h"

namespace corvane::services {

std::uint64_t textHash(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return hash;
}

}  // namespace corvane::services
