#pragma once

#include <algorithm>
#include <vector>

#include "Common/Logging/TWDebug.h"

namespace Tarnwick::UI::Common::Detail {

// The first entry whose key equals `key`, or null.
template <class TEntry, class TKey>
const TEntry* FindEntry(const std::vector<TEntry>& entries, const TKey& key) {
    const auto it =
        std::find_if(entries.begin(), entries.end(), [&](const TEntry& entry) { return entry.Key == key; });
    return it == entries.end() ? nullptr : &*it;
}

// Logs once when two entries share a key (the later one could never be reached).
template <class TEntry>
void ValidateUniqueKeys(const std::vector<TEntry>& entries) {
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const auto& key = it->Key;
        if (std::any_of(entries.begin(), it, [&](const TEntry& earlier) { return earlier.Key == key; })) {
            TWDebug::LogError("There are two entries containing the same key.");
            return;
        }
    }
}

}  // namespace Tarnwick::UI::Common::Detail
