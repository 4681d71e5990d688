#pragma once

#include <string_view>
#include <utility>

namespace Platform::Json {

// Names of an enumeration's values, for enumerations that configuration gives by name. Specialise:
//   template <> struct JsonEnumNames<AdLimitType> {
//       static constexpr std::pair<AdLimitType, std::string_view> Values[] = {
//           {AdLimitType::ShipmentTrack, "ShipmentTrack"}, ...};
//   };
// Enumerations are always written as integers; names are matched on read without regard to case.
template <class E>
struct JsonEnumNames;

template <class E>
concept HasEnumNames = requires {
    JsonEnumNames<E>::Values;
};

}  // namespace Platform::Json
