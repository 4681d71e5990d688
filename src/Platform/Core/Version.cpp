/*
 * Parses, checks and prints dotted version numbers. Text goes through Parse, which splits at the
 * dots and has ParseComponent check each piece; the text constructor calls it and turns a failure
 * into an exception. The numeric constructors chain from short to long, each checking what it
 * adds. The value -1 marks an absent build or revision, and ToString leaves such parts out.
 */
#include "Platform/Core/Version.h"

#include <climits>
#include <stdexcept>

namespace Platform {
namespace {

std::optional<int> ParseComponent(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        // Checking after each digit keeps the int64_t far from overflow, however long the text:
        // "2147483648" is refused at its tenth digit.
        value = value * 10 + (c - '0');
        if (value > INT_MAX) {
            return std::nullopt;
        }
    }
    return static_cast<int>(value);
}

// Keeps an explicit -1 from passing as the absent marker: Version(1, 2, -1) throws instead of
// giving 1.2.
void RequireNonNegative(int value) {
    if (value < 0) {
        throw std::invalid_argument("Version: components must not be negative");
    }
}

}  // namespace

Version::Version(int major, int minor) : major_(major), minor_(minor) {
    RequireNonNegative(major);
    RequireNonNegative(minor);
}

Version::Version(int major, int minor, int build) : Version(major, minor) {
    RequireNonNegative(build);
    build_ = build;
}

Version::Version(int major, int minor, int build, int revision) : Version(major, minor, build) {
    RequireNonNegative(revision);
    revision_ = revision;
}

Version::Version(std::string_view text) {
    const std::optional<Version> parsed = Parse(text);
    if (!parsed) {
        throw std::invalid_argument("Version: not a version: \"" + std::string(text) + "\"");
    }
    *this = *parsed;
}

std::optional<Version> Version::Parse(std::string_view text) {
    int parts[4] = {-1, -1, -1, -1};
    int count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view piece = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        // Must come before the store below, or a fifth piece would land past the end of parts.
        if (count == 4) {
            return std::nullopt;
        }
        const std::optional<int> value = ParseComponent(piece);
        if (!value) {
            return std::nullopt;
        }
        parts[count++] = *value;
        if (dot == std::string_view::npos) {
            break;
        }
        // After a trailing dot, start equals the text length, which substr accepts; the empty
        // piece then fails, so "1.2." is refused.
        start = dot + 1;
    }
    if (count < 2) {
        return std::nullopt;
    }
    Version version;
    version.major_ = parts[0];
    version.minor_ = parts[1];
    version.build_ = parts[2];
    version.revision_ = parts[3];
    return version;
}

std::string Version::ToString() const {
    std::string text = std::to_string(major_) + "." + std::to_string(minor_);
    if (build_ >= 0) {
        text += "." + std::to_string(build_);
        if (revision_ >= 0) {
            text += "." + std::to_string(revision_);
        }
    }
    return text;
}

}  // namespace Platform
