#pragma once

#include <cstdint>

namespace Platform::Json {

enum class JsonTokenKind : uint8_t {
    Null,
    Boolean,
    Integer,   // negative integers
    Unsigned,  // non-negative integers
    Float,
    String,
    Key,
    BeginObject,
    EndObject,
    BeginArray,
    EndArray,
    EndOfDocument,
};

// One event of a parsed document. `next` is the index just past this value, so a whole object or array
// is skipped in one step.
struct JsonToken {
    JsonTokenKind kind = JsonTokenKind::Null;
    bool boolean = false;
    uint32_t next = 0;
    uint32_t textOffset = 0;
    uint32_t textLength = 0;
    union {
        int64_t integer = 0;
        uint64_t unsignedInteger;
        double number;
    };
};

}  // namespace Platform::Json
