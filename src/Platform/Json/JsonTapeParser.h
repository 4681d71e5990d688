#pragma once

#include <cstddef>
#include <string_view>

#include "Platform/Json/JsonResult.h"

namespace Platform::Json {

class JsonTape;

// Strict JSON text (RFC 8259, UTF-8, an optional byte-order mark) straight into a tape. Written for the
// save's size: one pass, no per-character buffering, no object model.
JsonResult<void> ParseIntoTape(std::string_view text, std::size_t maxDepth, JsonTape& tape);

}  // namespace Platform::Json
