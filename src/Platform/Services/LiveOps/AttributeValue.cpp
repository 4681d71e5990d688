/*
 * Names and prints a value by the alternative its variant holds, without converting between types.
 */
#include "Platform/Services/LiveOps/AttributeValue.h"

#include <fmt/format.h>

#include <type_traits>

namespace Platform::Services::LiveOps {

std::string_view AttributeValueTypeName(const AttributeValue& value) {
    // Indexed by the variant's alternative, so the order must follow the declaration of
    // AttributeValue. The assertion below catches a differing count, but not two swapped names.
    static constexpr std::string_view names[] = {"Null",   "String", "Int32",   "Int64",
                                                 "Single", "Double", "Boolean", "DateTime"};
    static_assert(std::size(names) == std::variant_size_v<AttributeValue>);
    return names[value.index()];
}

std::string AttributeValueText(const AttributeValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>) {
                return "null";
            } else if constexpr (std::is_same_v<Held, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<Held, bool>) {
                return held ? "True" : "False";
            } else if constexpr (std::is_same_v<Held, DateTime>) {
                return held.ToIsoString();
            } else {
                // The remaining alternatives are the numbers; fmt prints the shortest text that
                // reads back as the same value, so 4.99F gives "4.99".
                return fmt::format("{}", held);
            }
        },
        value);
}

}  // namespace Platform::Services::LiveOps
