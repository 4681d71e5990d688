/*
 * Turns a plain text into the vault's countdown by adding three cooperating components to its game
 * object: the parameters manager, the localized term and the presenter that drives both. The
 * presenter comes back still without a clock or deadline, so the caller has to run its Init and
 * SetDeadline.
 */
#include "Quillmoor/Vault/UI/VaultCountdownTemplate.h"

#include <memory>

#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Time/UI/LocalizedDeadlinePresenter.h"
#include "Quillmoor/Vault/UI/VaultTextLocalizedTimeSpanFormatter.h"

namespace Tarnwick::Quillmoor::Vault {

Time::UI::LocalizedDeadlinePresenter& VaultCountdownTemplate::AttachTo(Platform::Ui::Text& text) {
    auto& params = text.GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
    auto& term = Platform::Localization::Localize::AttachTo(text, "Popups/Vault/Timer/Days");
    auto& timer = text.GetGameObject().AddComponent<Time::UI::LocalizedDeadlinePresenter>();
    // Each call makes its own formatter, so the terms set here affect no other countdown.
    auto formatter = std::make_shared<VaultTextLocalizedTimeSpanFormatter>();
    formatter->TermDays = "Popups/Vault/Timer/Days";
    formatter->TermHours = "Popups/Vault/Timer/Hours";
    formatter->TermMinutes = "Popups/Vault/Timer/Minutes";
    formatter->TermSeconds = "Popups/Vault/Timer/Seconds";
    timer.TimePresentationBehaviour = formatter;
    timer.TimeRemainingText = &term;
    timer.LocalizationParamsManager = &params;
    return timer;
}

}  // namespace Tarnwick::Quillmoor::Vault
