#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Platform::Json {

enum class Formatting { None, Indented };

// Whether members equal to their type's default (0, false, empty text, absent, the minimum date-time,
// the zero span, the empty GUID) are written.
enum class DefaultValueHandling { Include, Ignore };

// Whether absent (null) members are written as JSON null.
enum class NullValueHandling { Include, Ignore };

// Auto writes a "$type" marker where a member declares that its run-time type differs from its declared
// one. Markers are never used to choose a type when reading.
enum class TypeNameHandling { None, Auto };

struct JsonSettings {
    Formatting formatting = Formatting::None;
    int indentSize = 2;
    DefaultValueHandling defaultValueHandling = DefaultValueHandling::Include;
    NullValueHandling nullValueHandling = NullValueHandling::Include;
    TypeNameHandling typeNameHandling = TypeNameHandling::None;
    // Deeper documents are refused, so hostile text cannot exhaust the stack.
    std::size_t maxDepth = 128;
    // Problems that do not fail a read (a converter falling back to a default). Unset: written to stderr.
    std::function<void(const std::string&)> logError;
};

}  // namespace Platform::Json
