#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// A "major.minor[.build[.revision]]" version. Missing parts read -1 and so sort below 0: 1.2 < 1.2.0.
class Version {
public:
    Version() = default;  // 0.0
    Version(int major, int minor);
    Version(int major, int minor, int build);
    Version(int major, int minor, int build, int revision);
    // Throws std::invalid_argument for text that is not a version; use Parse for outside input.
    explicit Version(std::string_view text);

    // 2 to 4 dot-separated non-negative decimal numbers; anything else gives nullopt.
    static std::optional<Version> Parse(std::string_view text);

    [[nodiscard]] int Major() const { return major_; }
    [[nodiscard]] int Minor() const { return minor_; }
    [[nodiscard]] int Build() const { return build_; }
    [[nodiscard]] int Revision() const { return revision_; }

    [[nodiscard]] std::string ToString() const;

    friend bool operator==(const Version&, const Version&) = default;
    friend auto operator<=>(const Version&, const Version&) = default;

private:
    // Declaration order is the comparison order.
    int major_ = 0;
    int minor_ = 0;
    int build_ = -1;
    int revision_ = -1;
};

}  // namespace Platform
