/*
 * Folds capitals in a copy of the text.
 */
#include "Quillmoor/Analytics/AnalyticsText.h"

namespace Tarnwick::Quillmoor::Analytics {

std::string ToLowerInvariant(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            // 'C' lies 2 past 'A', so it becomes 'c'.
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

}  // namespace Tarnwick::Quillmoor::Analytics
