#pragma once

// Reading the members of a JSON record one after the other, as every record decoder does: the
// record must be an object, each member is decoded at its own path, and the first failure ends
// the reading and becomes the result.

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>
#include <utility>

#include "services/json/json_decoders.h"

namespace corvane::services {

// "key \"<key>\" not present" at the object's own path.
DecodeFailure missingMember(const JsonPath& objectPath, std::string_view key);

template <class Decoder>
auto parseRequiredMember(const Json& object, std::string_view key, Decoder&& decode, const JsonPath& objectPath)
    -> Decoded<DecodedType<Decoder>> {
  const auto member = object.find(key);
  if (member == object.end()) return missingMember(objectPath, key);
  return decode(*member, objectPath.key(key));
}

// An absent member and a null one both give no value.
template <class Decoder>
auto parseOptionalMember(const Json& object, std::string_view key, Decoder&& decode, const JsonPath& objectPath)
    -> Decoded<std::optional<DecodedType<Decoder>>> {
  using Value = DecodedType<Decoder>;
  const auto member = object.find(key);
  if (member == object.end() || member->is_null()) return std::optional<Value>{};
  auto decoded = decode(*member, objectPath.key(key));
  if (const auto* failure = failureOf(decoded)) return *failure;
  return std::optional<Value>{decodedValue(std::move(decoded))};
}

// Fills a record's fields in the order they are read:
//   MemberReader reader(value, path);
//   reader.required("line", record.line, parseIntField);
//   return reader.result(std::move(record));
// Once a read has failed, later reads do nothing.
class MemberReader {
 public:
  // Anything but an object fails at once with "expected <recordType>, encountered <kind>".
  MemberReader(const Json& value, const JsonPath& path, std::string_view recordType = "record (:*:)")
      : value_(value), path_(path) {
    if (!value.is_object()) failure_ = jsonTypeMismatch(path, recordType, value);
  }

  template <class T, class Decoder>
  void required(std::string_view key, T& field, Decoder&& decode) {
    if (failure_) return;
    store(parseRequiredMember(value_, key, decode, path_), field);
  }

  template <class T, class Decoder>
  void optional(std::string_view key, std::optional<T>& field, Decoder&& decode) {
    if (failure_) return;
    store(parseOptionalMember(value_, key, decode, path_), field);
  }

  // The record, or the first failure.
  template <class T>
  Decoded<T> result(T record) {
    if (failure_) return std::move(*failure_);
    return record;
  }

 private:
  template <class Value, class T>
  void store(Decoded<Value>&& decoded, T& field) {
    if (auto* failure = std::get_if<DecodeFailure>(&decoded)) {
      failure_ = std::move(*failure);
    } else {
      field = std::get<Value>(std::move(decoded));
    }
  }

  const Json& value_;
  JsonPath path_;  // a copy: callers may pass a temporary root
  std::optional<DecodeFailure> failure_;
};

}  // namespace corvane::services
