/*
 * Reports an absent key at its object, as there is no member value to point to.
 */
#include "services/json/member_reader.h"

namespace corvane::services {

DecodeFailure missingMember(const JsonPath& objectPath, std::string_view key) {
  return failAt(objectPath, missingKeyText(key));
}

}  // namespace corvane::services
