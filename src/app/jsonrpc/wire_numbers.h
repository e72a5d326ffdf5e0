#pragma once

// The whole numbers of the socket protocol's records ("Int": the signed 64-bit range, "Int32":
// the signed 32-bit range), read with the common JSON decoders. A fraction or a value out of range
// fails with the number written as the JSON text writes it.

#include <cstdint>

#include "services/json/json_decoders.h"

namespace corvane::app::jsonrpc {

using services::DecodeFailure;
using services::Decoded;
using services::JsonPath;

Decoded<std::int64_t> decodeInt(const nlohmann::json& value, const JsonPath& path);
Decoded<std::int32_t> decodeInt32(const nlohmann::json& value, const JsonPath& path);

}  // namespace corvane::app::jsonrpc
