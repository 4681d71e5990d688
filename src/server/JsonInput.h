#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string_view>

#include "server/ApiError.h"

// JSON that comes from outside. Copying, comparing and writing a parsed value walk it recursively, so no
// value deeper than MaxDepth is ever parsed: the depth is measured on the text first.
namespace Quillmoor::Server::JsonInput {

inline constexpr size_t MaxDepth = 128;

// Whether arrays and objects nest deeper than MaxDepth anywhere in the text, found in one pass over its bytes
// (brackets inside strings do not count).
bool NestsTooDeep(std::string_view text);

// The text parsed; 400 when it nests too deep or is not JSON, naming `what`.
ApiResult<nlohmann::json> Parse(std::string_view text, std::string_view what);

}  // namespace Quillmoor::Server::JsonInput
