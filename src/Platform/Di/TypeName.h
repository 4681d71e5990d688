#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Platform::Di {

// A readable type name for error messages: demangled, without namespaces ("Foo<Bar>", not
// "Tarnwick::Quillmoor::Foo<Tarnwick::Bar>").
std::string TypeName(const std::type_info& type);
std::string TypeName(std::type_index type);

}  // namespace Platform::Di
