/*
 * Decides whether a proposed name is acceptable, either as a town name under a strict character
 * set and a word list, or as freer text through CheckText. The word list is read once by Load and
 * lowered by the constructor, and HasProfanity lowers the text it is given, so matching ignores
 * case.
 */
#include "server/TownNameRules.h"

#include <algorithm>
#include <fstream>

#include "server/TextRules.h"

namespace Quillmoor::Server {
namespace {

using TextRules::Lower;

bool AllowedCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

std::string Trim(std::string_view text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) {
        return {};
    }
    const auto end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

}  // namespace

TownNameRules::TownNameRules(std::vector<std::string> profanities) {
    for (auto& word : profanities) {
        // An empty word would be found in every text and refuse every name.
        if (!word.empty()) {
            profanities_.push_back(Lower(word));
        }
    }
}

Expected<TownNameRules, std::string> TownNameRules::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    // An unreadable file is an error, not an empty list, so the caller learns that no words were
    // loaded.
    if (!in) {
        return MakeUnexpected("cannot read the profanity list " + file.string());
    }
    std::vector<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        std::string word = Trim(line);
        // Blank lines and lines whose first visible character is '#' are skipped; Trim also drops
        // the '\r' of CRLF files.
        if (!word.empty() && word.front() != '#') {
            words.push_back(std::move(word));
        }
    }
    return TownNameRules(std::move(words));
}

// Returns the first rule broken, or nothing for an acceptable name; length is tested before
// characters.
std::optional<std::string> TownNameRules::Check(std::string_view name) const {
    const size_t length = TextRules::Utf16Length(name);
    if (length < MinLength) {
        return "invalid town name:too short";
    }
    if (length > MaxLength) {
        return "invalid town name:too long";
    }
    if (!std::all_of(name.begin(), name.end(), AllowedCharacter)) {
        return "invalid town name:invalid characters";
    }
    // Names have no spaces, so a listed word counts wherever it appears in the name.
    if (HasProfanity(name)) {
        return "invalid town name:profanities";
    }
    return std::nullopt;
}

bool TownNameRules::HasProfanity(std::string_view text) const {
    const std::string lower = Lower(text);
    return std::any_of(profanities_.begin(), profanities_.end(),
                       [&lower](const std::string& word) { return lower.find(word) != std::string::npos; });
}

Expected<std::string, std::string> TownNameRules::CheckText(std::string_view name) {
    // Runs before trimming, so a trailing tab is refused, not dropped.
    if (TextRules::HasHiddenCharacters(name)) {
        return MakeUnexpected(std::string("it holds control or format characters"));
    }
    const std::string_view trimmed = TextRules::TrimSpaces(name);
    // Spaces at the ends do not count towards the length.
    const size_t length = TextRules::Utf16Length(trimmed);
    if (length < MinLength || length > MaxLength) {
        return MakeUnexpected("it must be " + std::to_string(MinLength) + " to " + std::to_string(MaxLength) +
                              " characters long");
    }
    // Copies, because `trimmed` only points into the argument.
    return std::string(trimmed);
}

}  // namespace Quillmoor::Server
