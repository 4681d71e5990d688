#pragma once

#include <memory>
#include <string_view>

namespace Platform::Localization {
class LanguageSource;
struct ImportResult;
}  // namespace Platform::Localization

namespace Tarnwick::Quillmoor::Localization {

// The one source that holds the game's term table. The start imports it early for the splash and every
// game context imports it again; each import takes the place of the one before, so restarts never pile
// up copies of the table.
class LocalizationTableSource {
public:
    LocalizationTableSource() = delete;

    // Reads `text` as the table into a new source and puts it in place of the current one, then localises
    // every live text again. A text that cannot be read changes nothing; the reason is returned.
    static Platform::Localization::ImportResult Import(std::string_view text);
    // Removes the current source, then adds `source` (nothing when null).
    static void Replace(std::shared_ptr<Platform::Localization::LanguageSource> source);
    // Null before the first import.
    [[nodiscard]] static std::shared_ptr<Platform::Localization::LanguageSource> Current();
};

}  // namespace Tarnwick::Quillmoor::Localization
