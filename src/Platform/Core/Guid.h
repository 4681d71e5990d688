#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// A 128-bit identifier; text is the 36-character lower-case form "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx".
class Guid {
public:
    using Bytes = std::array<uint8_t, 16>;

    constexpr Guid() = default;
    explicit constexpr Guid(const Bytes& bytes) : bytes_(bytes) {}

    // A random (version 4) identifier.
    static Guid NewGuid();
    static constexpr Guid Empty() { return Guid(); }
    // Accepts 32 hex digits, optionally hyphenated and braced or parenthesised, in either case.
    static std::optional<Guid> Parse(std::string_view text);

    [[nodiscard]] std::string ToString() const;
    // Bytes in text order.
    [[nodiscard]] constexpr const Bytes& ToBytes() const { return bytes_; }
    [[nodiscard]] bool IsEmpty() const { return *this == Guid(); }

    friend constexpr bool operator==(const Guid&, const Guid&) = default;
    friend constexpr auto operator<=>(const Guid&, const Guid&) = default;

private:
    Bytes bytes_{};
};

}  // namespace Platform

template <>
struct std::hash<Platform::Guid> {
    std::size_t operator()(const Platform::Guid& guid) const noexcept;
};
