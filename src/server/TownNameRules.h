#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/Expected.h"

namespace Quillmoor::Server {

// The server's checks of a town name, in the order the game expects them reported.
class TownNameRules {
public:
    static constexpr size_t MinLength = 4;
    static constexpr size_t MaxLength = 20;

    explicit TownNameRules(std::vector<std::string> profanities = {});

    // One word per line; blank lines and lines starting with '#' are skipped.
    static Expected<TownNameRules, std::string> Load(const std::filesystem::path& file);

    // The refusal message ("invalid town name:...") or none when the name is fine.
    [[nodiscard]] std::optional<std::string> Check(std::string_view name) const;

    // Whether a listed word appears anywhere in the text, ignoring case.
    [[nodiscard]] bool HasProfanity(std::string_view text) const;

    // The text rules alone, for a name shown to other players that comes by another way than a town name:
    // trimmed of spaces, no hidden characters, MinLength to MaxLength long. The trimmed name, or why not.
    static Expected<std::string, std::string> CheckText(std::string_view name);

private:
    std::vector<std::string> profanities_;
};

}  // namespace Quillmoor::Server
