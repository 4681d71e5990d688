/*
 * Leaves the wording of the time left to the base class and steps in only for a negative span, so
 * a span of exactly zero is still worded as a time.
 */
#include "Quillmoor/Vault/UI/VaultTextLocalizedTimeSpanFormatter.h"

#include "Platform/Localization/Localize.h"

namespace Tarnwick::Quillmoor::Vault {

void VaultTextLocalizedTimeSpanFormatter::Format(Platform::Localization::Localize& text,
                                                 Platform::Localization::LocalizationParamsManager& params,
                                                 Platform::TimeSpan span) const {
    if (span < Platform::TimeSpan::Zero()) {
        text.SetTerm(LastChanceTerm);
        return;
    }
    TextLocalizedTimeSpanFormatter::Format(text, params, span);
}

}  // namespace Tarnwick::Quillmoor::Vault
