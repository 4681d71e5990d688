#pragma once

#include <string>

namespace Platform::Localization {

// One language column of a term table: its display name, its code ("en", "pt-BR") and whether it is
// offered to the player.
struct LanguageData {
    std::string name;
    std::string code;
    bool enabled = true;

    friend bool operator==(const LanguageData&, const LanguageData&) = default;
};

}  // namespace Platform::Localization
