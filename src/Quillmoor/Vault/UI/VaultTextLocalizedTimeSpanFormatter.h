#pragma once

#include <string>

#include "Quillmoor/Time/UI/TextLocalizedTimeSpanFormatter.h"

namespace Tarnwick::Quillmoor::Vault {

// The vault's worded countdown: past the deadline it shows the last-chance title instead of zero.
class VaultTextLocalizedTimeSpanFormatter final : public Time::UI::TextLocalizedTimeSpanFormatter {
public:
    std::string LastChanceTerm = "Popups/Vault/LastChance/Title";

    void Format(Platform::Localization::Localize& text,
                Platform::Localization::LocalizationParamsManager& params,
                Platform::TimeSpan span) const override;
};

}  // namespace Tarnwick::Quillmoor::Vault
