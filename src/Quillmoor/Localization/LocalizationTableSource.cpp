#include "Quillmoor/Localization/LocalizationTableSource.h"

#include <utility>

#include "Platform/Localization/LanguageSource.h"
#include "Platform/Localization/LocalizationManager.h"

namespace Tarnwick::Quillmoor::Localization {

namespace {

std::shared_ptr<Platform::Localization::LanguageSource>& Slot() {
    static std::shared_ptr<Platform::Localization::LanguageSource> source;
    return source;
}

}  // namespace

Platform::Localization::ImportResult LocalizationTableSource::Import(std::string_view text) {
    auto source = std::make_shared<Platform::Localization::LanguageSource>();
    Platform::Localization::ImportResult result =
        source->ImportCsv(text, {}, Platform::Localization::UpdateMode::Replace, ',');
    if (result) {
        Replace(std::move(source));
        // Forced: a text's term and language stay the same while its translation may have changed.
        Platform::Localization::LocalizationManager::LocalizeAll(/*force=*/true);
    }
    return result;
}

void LocalizationTableSource::Replace(std::shared_ptr<Platform::Localization::LanguageSource> source) {
    using Platform::Localization::LocalizationManager;
    if (!source) {
        return;
    }
    // Added before the old one goes, so the current language never falls back for lack of a table.
    LocalizationManager::AddSource(source);
    if (const auto previous = std::exchange(Slot(), source); previous && previous != source) {
        LocalizationManager::RemoveSource(previous);
    }
}

std::shared_ptr<Platform::Localization::LanguageSource> LocalizationTableSource::Current() {
    return Slot();
}

}  // namespace Tarnwick::Quillmoor::Localization
