/*
 * Names the text terms of the cancel and reward popups and declares the single call that registers
 * the gifting templates. The class holds only static members and cannot be constructed.
 */
#pragma once

#include <string_view>

namespace Tarnwick::Quillmoor::Teams::Gifting::UI {

// The templates of the gifting screens, registered with the asset catalogue.
class TeamsGiftingUITemplates {
public:
    static constexpr std::string_view CancelTitleTerm = "Teams/Gifting/Cancel/Title";
    static constexpr std::string_view CancelMessageTerm = "Teams/Gifting/Cancel/Message";
    static constexpr std::string_view CancelYesTerm = "Teams/Gifting/Cancel/Yes";
    static constexpr std::string_view CancelNoTerm = "Teams/Gifting/Cancel/No";
    static constexpr std::string_view RewardTitleTerm = "Teams/Gifting/Reward/Title";
    static constexpr std::string_view RewardMessageTerm = "Teams/Gifting/Reward/Message";
    static constexpr std::string_view RewardContinueTerm = "Teams/Gifting/Reward/Continue";

    TeamsGiftingUITemplates() = delete;

    // May be called more than once: an address already in the catalogue is left as it is.
    static void Register();
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting::UI
