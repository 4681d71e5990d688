#pragma once

#include <type_traits>

#include "Common/Option/Option.h"
#include "Common/Option/OptionExtensions.h"

namespace Tarnwick::Common {

// The value stored under `key`, through ToOption: a stored null gives None, a stored None option a Some
// of that None. Works with std::map, std::unordered_map and anything with find() and end().
template <class TDictionary, class TKey>
auto GetValueAsOption(const TDictionary& source, const TKey& key) {
    using TValue = std::remove_cvref_t<typename TDictionary::mapped_type>;
    const auto found = source.find(key);
    if (found == source.end()) {
        return decltype(ToOption(std::declval<const TValue&>()))();
    }
    return ToOption(found->second);
}

}  // namespace Tarnwick::Common
