/*
 * Reads the JSON sprite table and answers lookups from key to art. Load hands the file's text to
 * Parse, which checks each entry before storing it and gives up at the first bad one, so a caller
 * gets a whole table or none. Exact entries go into a hash map and chains into a vector sorted by
 * prefix length. Find depends on that order, because it takes the first chain that fits.
 */
#include "Platform/Render/SpriteTable.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Platform::Render {
namespace {

// An absent tint and a bad one both return nullopt, and only `error` tells them apart. Parse
// therefore tests `error` after each call, which works only if its own caller passed in an empty
// string.
std::optional<Ui::Color> ReadTint(const nlohmann::json& entry, const std::string& where, std::string& error) {
    if (!entry.contains("tint")) {
        return std::nullopt;
    }
    const auto& tint = entry["tint"];
    std::optional<Ui::Color> color =
        tint.is_string() ? Ui::Color::Parse(tint.get<std::string>()) : std::nullopt;
    if (!color) {
        error = where + ": tint must be a colour like \"#RRGGBB\"";
    }
    return color;
}

}  // namespace

bool SpriteTable::IsBuiltinShape(std::string_view key) {
    return key == "UI/Builtin/White" || key == "UI/Builtin/Rounded" || key == "UI/Builtin/Circle" ||
           key == "UI/Builtin/Ring" || SolidColor(key).has_value();
}

// The key must be the prefix plus exactly six characters, 17 + 6 = 23 in all.
// "UI/Builtin/Solid/8FB89E" goes to Color::Parse as "#8FB89E", and that call decides whether the
// six characters make a colour.
std::optional<Ui::Color> SpriteTable::SolidColor(std::string_view key) {
    constexpr std::string_view prefix = "UI/Builtin/Solid/";
    if (!key.starts_with(prefix) || key.size() != prefix.size() + 6) {
        return std::nullopt;
    }
    return Ui::Color::Parse("#" + std::string(key.substr(prefix.size())));
}

// "1f33c" passes and "1F33C" fails for its capital. The empty test has to come first, since
// front() and back() are undefined on an empty view.
bool SpriteTable::IsValidCodepoints(std::string_view codepoints) {
    if (codepoints.empty() || codepoints.size() > 80 || codepoints.front() == '-' ||
        codepoints.back() == '-') {
        return false;
    }
    return std::all_of(codepoints.begin(), codepoints.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '-'; });
}

std::optional<SpriteTable> SpriteTable::Parse(std::string_view json, std::string& error) {
    // With exceptions turned off, malformed text comes back as a discarded value instead of
    // throwing.
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = "sprite table is not a JSON object";
        return std::nullopt;
    }
    SpriteTable table;
    // Both sections are optional, so "{}" gives an empty table. The contains test is needed
    // because operator[] on a const JSON object requires the key to exist.
    if (document.contains("sprites")) {
        const auto& sprites = document["sprites"];
        if (!sprites.is_object()) {
            error = "\"sprites\" must be an object";
            return std::nullopt;
        }
        for (const auto& [key, entry] : sprites.items()) {
            const std::string where = "sprite \"" + key + "\"";
            // An entry with "builtin" is finished in this branch, so an emoji, scale or badge
            // beside it is ignored.
            if (entry.is_object() && entry.contains("builtin")) {
                EmojiArt shape;
                if (!entry["builtin"].is_string() || !IsBuiltinShape(entry["builtin"].get<std::string>())) {
                    error = where + ": builtin must name a built-in shape";
                    return std::nullopt;
                }
                shape.builtin = entry["builtin"].get<std::string>();
                shape.tint = ReadTint(entry, where, error);
                if (!error.empty()) {
                    return std::nullopt;
                }
                table.sprites_[key] = std::move(shape);
                continue;
            }
            if (!entry.is_object() || !entry.contains("emoji") || !entry["emoji"].is_string()) {
                error = where + ": needs an \"emoji\" text";
                return std::nullopt;
            }
            EmojiArt art;
            art.codepoints = entry["emoji"].get<std::string>();
            if (!IsValidCodepoints(art.codepoints)) {
                error = where + ": \"" + art.codepoints + "\" is not a code point sequence";
                return std::nullopt;
            }
            if (entry.contains("scale")) {
                if (!entry["scale"].is_number() || entry["scale"].get<double>() <= 0 ||
                    entry["scale"].get<double>() > 4) {
                    error = where + ": scale must be a number in (0, 4]";
                    return std::nullopt;
                }
                art.scale = entry["scale"].get<float>();
            }
            art.tint = ReadTint(entry, where, error);
            if (!error.empty()) {
                return std::nullopt;
            }
            if (entry.contains("badge")) {
                if (!entry["badge"].is_string()) {
                    error = where + ": badge must be a text";
                    return std::nullopt;
                }
                art.badge = entry["badge"].get<std::string>();
            }
            table.sprites_[key] = std::move(art);
        }
    }
    if (document.contains("chains")) {
        const auto& chains = document["chains"];
        if (!chains.is_array()) {
            error = "\"chains\" must be an array";
            return std::nullopt;
        }
        for (std::size_t i = 0; i < chains.size(); ++i) {
            const auto& entry = chains[i];
            // Chains have no key of their own, so errors name them by position, counted from 0.
            const std::string where = "chain " + std::to_string(i);
            if (!entry.is_object() || !entry.contains("prefix") || !entry["prefix"].is_string() ||
                !entry.contains("emoji") || !entry["emoji"].is_string()) {
                error = where + ": needs \"prefix\" and \"emoji\" texts";
                return std::nullopt;
            }
            Chain chain;
            chain.prefix = entry["prefix"].get<std::string>();
            chain.codepoints = entry["emoji"].get<std::string>();
            // An empty prefix would fit any key that ends in one to three digits.
            if (chain.prefix.empty() || !IsValidCodepoints(chain.codepoints)) {
                error = where + ": empty prefix or bad code points";
                return std::nullopt;
            }
            if (entry.contains("levels")) {
                if (!entry["levels"].is_number_integer() || entry["levels"].get<int>() < 1 ||
                    entry["levels"].get<int>() > 99) {
                    error = where + ": levels must be a whole number from 1 to 99";
                    return std::nullopt;
                }
                chain.levels = entry["levels"].get<int>();
            }
            chain.tint = ReadTint(entry, where, error);
            if (!error.empty()) {
                return std::nullopt;
            }
            table.chains_.push_back(std::move(chain));
        }
        // Longest prefix first, so Find can stop at its first match. The stable sort keeps file
        // order among equal lengths, so of two chains with the same prefix the earlier one is
        // tried first.
        std::stable_sort(table.chains_.begin(), table.chains_.end(),
                         [](const Chain& a, const Chain& b) { return a.prefix.size() > b.prefix.size(); });
    }
    return table;
}

std::optional<SpriteTable> SpriteTable::Load(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    auto table = Parse(buffer.str(), error);
    if (!table) {
        error = path.string() + ": " + error;
    }
    return table;
}

std::optional<EmojiArt> SpriteTable::Find(std::string_view key) const {
    if (const auto it = sprites_.find(std::string(key)); it != sprites_.end()) {
        return it->second;
    }
    for (const auto& chain : chains_) {
        if (!key.starts_with(chain.prefix)) {
            continue;
        }
        // The level is the number the key ends with.
        std::size_t digits = 0;
        // Counting stops where the prefix ends, so digits of the prefix are not taken for the
        // level: with prefix "A1", key "A12" has level 2.
        while (digits < key.size() - chain.prefix.size() &&
               std::isdigit(static_cast<unsigned char>(key[key.size() - 1 - digits]))) {
            ++digits;
        }
        // A key without a level, or with more than three digits, may still fit a later chain. The
        // limit also keeps std::stoi within the range of int.
        if (digits == 0 || digits > 3) {
            continue;
        }
        const int level = std::stoi(std::string(key.substr(key.size() - digits)));
        // A level outside the chain is drawn like the nearest end, but the badge keeps the real
        // number: level 12 of 8 looks like 8 and shows "12".
        const int clamped = std::clamp(level, 1, chain.levels);
        // A one-level chain counts as full progress, which avoids dividing by zero. Level 3 of 8
        // gives 2/7, about 0.29, hence a scale near 0.68 and a tint alpha near 0.42.
        const float progress =
            chain.levels > 1 ? static_cast<float>(clamped - 1) / static_cast<float>(chain.levels - 1) : 1.0F;
        EmojiArt art;
        art.codepoints = chain.codepoints;
        art.scale = 0.55F + 0.45F * progress;
        const Ui::Color base = chain.tint.value_or(Ui::Color(0.95F, 0.85F, 0.55F, 1));
        art.tint = base.WithAlpha(0.25F + 0.6F * progress);
        art.badge = std::to_string(level);
        return art;
    }
    return std::nullopt;
}

}  // namespace Platform::Render
