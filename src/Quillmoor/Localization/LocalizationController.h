#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Localization/ILocalizationController.h"

namespace Tarnwick::UI {
class IUIRootController;
}

namespace Tarnwick::Quillmoor::Localization {

class ICSVProvider;

// Imports the term table when the game context is built (in place of the table an earlier start
// imported), looks terms up, and runs the language choice. The current language and the texts live in the
// platform's localisation; this keeps no state of its own beyond the running import.
class LocalizationController final : public ILocalizationController, public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<Tarnwick::UI::IUIRootController, ICSVProvider>;
    using Interfaces = Platform::Di::Interfaces<ILocalizationController>;

    static constexpr std::string_view LanguageNameTerm = "Language/Name";

    // Starts the table import; nobody waits for it.
    LocalizationController(std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                           std::shared_ptr<ICSVProvider> csvProvider);
    ~LocalizationController() override;
    LocalizationController(const LocalizationController&) = delete;
    LocalizationController& operator=(const LocalizationController&) = delete;

    void ShowLanguagePopup(bool skipDisabledLanguages) override;
    // The choice as a task: lists the languages by their own names, shows the choice screen and switches
    // to the language it returns (the one it opened with when the player left without confirming).
    [[nodiscard]] Platform::Async::Task<> ShowLanguagePopup(bool skipDisabledLanguages,
                                                            Platform::Async::CancellationToken ct);
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetLocalizedStringAsOption(
        std::string_view identifier) const override;

    // Ends when the table is in, or its failure is logged; a disposed controller's import adds nothing.
    [[nodiscard]] const Platform::Async::Task<>& TableImport() const { return import_; }

    void Dispose() override;

private:
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    Platform::Async::CancellationTokenSource lifetime_;
    Platform::Async::Task<> import_;
};

}  // namespace Tarnwick::Quillmoor::Localization
