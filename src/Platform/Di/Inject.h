#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace Platform::Di {

// What a bound class needs, in constructor order:
//   using Inject = Platform::Di::Inject<IFoo, Optional<IBar>, Lazy<IBaz>, All<IHandler>, Id<"Catalog",
//   Sprites>>; Foo(std::shared_ptr<IFoo>, std::shared_ptr<IBar> /*null when unbound*/, Lazy<IBaz>,
//       std::vector<std::shared_ptr<IHandler>>, std::shared_ptr<Sprites>);
// `Container` itself may be listed; it arrives as `Container&` (the container that builds the object).
template <class... Deps>
struct Inject {};

// A text usable as a template argument, for identifiers.
template <std::size_t N>
struct FixedString {
    constexpr FixedString(const char (&text)[N]) {
        std::copy_n(text, N, value);
    }  // NOLINT: implicit on purpose
    [[nodiscard]] constexpr std::string_view View() const { return {value, N - 1}; }
    char value[N]{};
};

// The binding of T made WithId(Name).
template <FixedString Name, class T>
struct Id {};

// T when it is bound, a null pointer otherwise.
template <class T>
struct Optional {};

// Every binding of T visible from the container, as a vector.
template <class T>
struct All {};

}  // namespace Platform::Di
