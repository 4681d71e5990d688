#pragma once

#include <string_view>

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine

namespace Tarnwick::Quillmoor::Teams {

class TeamsEnergyWavePresenter;

// The energy wave card, 960 wide, 216 high folded and 437 unfolded, for the team's activity page:
// "Title", "Description", "Timer", "SingleReward/SingleContributionRewardAmountText",
// "TotalReward/RewardAmountText", "ButtonContainer/Content" with "CheerButton" and "CollectButton", and the
// progress part "EnergyWaveProgressContent" with "PeopleRow/Peoples/People0".."People7", "ProgressSlider"
// (its handle carries "ContributedEnergyCount"), "Avatars/Avatar0".."Avatar4", "ExtraAvatars" and
// "ContributorName".
class TeamsEnergyWaveCardTemplate {
public:
    TeamsEnergyWaveCardTemplate() = delete;

    static constexpr std::string_view Path = "Teams/EnergyWaveCard";
    static constexpr int PeopleCount = 8;
    static constexpr int AvatarSlotCount = 5;

    static void Register();
    // The card built straight into another template: "EnergyWaveCard" under `parent`, anchored at its top.
    static TeamsEnergyWavePresenter& BuildInto(Platform::Engine::Transform& parent);
    // A copy of the card under `parent`; null when the template cannot be built.
    static TeamsEnergyWavePresenter* Instantiate(Platform::Engine::Transform& parent);
};

}  // namespace Tarnwick::Quillmoor::Teams
