#pragma once

#include <iterator>
#include <ranges>
#include <vector>

#include "Common/Option/Option.h"
#include "Common/Utility/InvalidOperationException.h"
#include "Platform/Core/Random.h"

namespace Tarnwick::Utility {

namespace Detail {

template <class R>
concept IndexableList = std::ranges::random_access_range<R> && std::ranges::sized_range<R>;

template <class R>
int DrawIndex(const R& list) {
    return Platform::Random::Shared().Range(0, static_cast<int>(std::ranges::size(list)));
}

}  // namespace Detail

// One element chosen uniformly with the engine's shared generator. Throws InvalidOperationException
// for an empty list; use GetRandomElementAsOption when the list may be empty. A sequence that is not an
// indexable list is copied once into a list first.
template <std::ranges::input_range R>
std::ranges::range_value_t<R> GetRandomElement(const R& source) {
    if constexpr (Detail::IndexableList<const R>) {
        if (std::ranges::empty(source)) {
            throw Common::InvalidOperationException();
        }
        return std::ranges::begin(source)[Detail::DrawIndex(source)];
    } else {
        const std::vector<std::ranges::range_value_t<R>> list(std::ranges::begin(source),
                                                              std::ranges::end(source));
        return GetRandomElement(list);
    }
}

// None for an empty list (nothing is drawn) or a null pick; otherwise the pick as an option.
template <std::ranges::input_range R>
Common::Option<std::ranges::range_value_t<R>> GetRandomElementAsOption(const R& source) {
    using Element = std::ranges::range_value_t<R>;
    if constexpr (Detail::IndexableList<const R>) {
        if (std::ranges::empty(source)) {
            return Common::Option<Element>();
        }
        return Common::Option<Element>(std::ranges::begin(source)[Detail::DrawIndex(source)]);
    } else {
        const std::vector<Element> list(std::ranges::begin(source), std::ranges::end(source));
        return GetRandomElementAsOption(list);
    }
}

}  // namespace Tarnwick::Utility
