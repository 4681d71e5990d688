/*
 * Loads the term table into the platform's localisation, answers term lookups from it and lets the
 * player switch language. Construction starts the import and does not wait, so a lookup made
 * before it ends sees whatever table is in place by then. The language choice hands codes and
 * names to the screen, waits for its result and applies the returned code. Both jobs are free
 * coroutines that own their arguments, so neither touches the controller while it runs.
 */
#include "Quillmoor/Localization/LocalizationController.h"

#include <exception>
#include <utility>
#include <vector>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Localization/LanguageSource.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Quillmoor/Localization/ICSVProvider.h"
#include "Quillmoor/Localization/LocalizationTableSource.h"
#include "Quillmoor/Localization/UI/ChangeLanguageUIHandle.h"
#include "Quillmoor/Localization/UI/ChangeLanguageUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Localization {

namespace {

using Platform::Localization::LocalizationManager;

// Static, holding what it needs: the controller may be gone by the time the table arrives.
Platform::Async::Task<> ImportTable(std::shared_ptr<ICSVProvider> provider,
                                    Platform::Async::CancellationToken lifetime) {
    try {
        const std::string text = co_await provider->GetCSV();
        // The load does not get the token, so a cancelled import still waits for the text and
        // drops it here, before it can replace a newer table.
        if (lifetime.IsCancellationRequested()) {
            co_return;
        }
        const Platform::Localization::ImportResult imported = LocalizationTableSource::Import(text);
        if (!imported) {
            TWDebug::LogError("The term table could not be imported: " + imported.error);
        }
    } catch (const std::exception& error) {
        // Nobody waits for this task, so a failed load is logged here and the task still completes
        // normally.
        TWDebug::LogException(error);
    }
}

Platform::Async::Task<> RunLanguageChoice(std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                                          bool skipDisabledLanguages, Platform::Async::CancellationToken ct) {
    const std::vector<std::string> codes =
        LocalizationManager::GetAllLanguagesCode(/*allowRegions=*/true, skipDisabledLanguages);
    // A language "de" named "Deutsch" becomes {"de", "Deutsch"}; without a name it becomes {"de",
    // "de"}.
    std::vector<ChangeLanguageUIHandle::Language> languages;
    languages.reserve(codes.size());
    for (const std::string& code : codes) {
        // A language without its own name is still offered, by its code.
        languages.emplace_back(
            code, LocalizationManager::GetTranslationIn(LocalizationController::LanguageNameTerm, code)
                      .value_or(code));
    }
    auto handle = std::make_shared<ChangeLanguageUIHandle>(std::move(languages),
                                                           LocalizationManager::CurrentLanguageCode());
    uiRootController->ShowUI<ChangeLanguageUIRoot>(handle, ct, {}, /*isBlocking=*/true);
    // If this wait throws, the lines below are skipped and the language stays as it was.
    const ChangeLanguageUIRoot::Result result = co_await handle->OnResult();
    LocalizationManager::SetCurrentLanguageCode(result.SelectedLanguageCode);
    // Has to follow the switch, since texts are localised in the language current at that moment.
    LocalizationManager::LocalizeAll();
}

}  // namespace

// lifetime_ must stay declared before import_: members are initialised in declaration order, and
// the import takes its token from lifetime_.
LocalizationController::LocalizationController(
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<ICSVProvider> csvProvider)
    : uiRootController_(std::move(uiRootController)),
      import_(ImportTable(std::move(csvProvider), lifetime_.Token())) {}

LocalizationController::~LocalizationController() {
    Dispose();
}

void LocalizationController::Dispose() {
    lifetime_.Cancel();
}

void LocalizationController::ShowLanguagePopup(bool skipDisabledLanguages) {
    // The task is let go and its token is never cancelled, so the caller returns without waiting
    // for the player.
    Platform::Async::Forget(
        ShowLanguagePopup(skipDisabledLanguages, Platform::Async::CancellationToken::None()));
}

Platform::Async::Task<> LocalizationController::ShowLanguagePopup(bool skipDisabledLanguages,
                                                                  Platform::Async::CancellationToken ct) {
    return RunLanguageChoice(uiRootController_, skipDisabledLanguages, std::move(ct));
}

Tarnwick::Common::Option<std::string> LocalizationController::GetLocalizedStringAsOption(
    std::string_view identifier) const {
    if (auto text = LocalizationManager::GetTranslation(identifier)) {
        return Tarnwick::Common::Option<std::string>(std::move(*text));
    }
    // Unlike LocalizationAggregate's quiet lookup, a missing term leaves a warning before the
    // empty option is returned.
    TWDebug::LogWarning("Couldn't get translation with given identifier '" + std::string(identifier) + "'");
    return {};
}

}  // namespace Tarnwick::Quillmoor::Localization
