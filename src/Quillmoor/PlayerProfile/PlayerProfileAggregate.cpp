/*
 * Answers questions about the player's own town name by combining the current save with the
 * settings. Nothing is cached: each answer that depends on the profile goes through
 * PlayerProfile(), which fetches the save again, so a change shows at the next call. A missing
 * profile is a normal state and yields the default name, a count of 0 or false. The name check
 * builds on the same answers, since it compares against the displayed name.
 */
#include "Quillmoor/PlayerProfile/PlayerProfileAggregate.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "Platform/Ui/Utf8.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/PlayerProfile/IReadOnlyPlayerProfileSave.h"
#include "Quillmoor/PlayerProfile/PlayerProfileSettings.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

namespace {

using ProfileSavePtr = std::shared_ptr<const GameSave::IReadOnlyPlayerProfileSave>;

// Characters outside the Basic Multilingual Plane take two units.
std::size_t Utf16Length(const std::string& text) {
    std::size_t units = 0;
    // Steps by whole encoded characters, not bytes. Two characters above U+FFFF take 8 bytes but
    // count as 4 units, so they meet the minimum length and fail on the character rule instead.
    for (std::size_t offset = 0; offset < text.size();
         offset += Platform::Ui::Utf8::CharLength(text, offset)) {
        units += Platform::Ui::Utf8::DecodeAt(text, offset) >= 0x10000 ? 2 : 1;
    }
    return units;
}

// ASCII letters, digits, '-' and '_' only; any other byte (so any non-ASCII character) breaks the rule.
bool IsAllowedCharacter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

PlayerProfileAggregate::PlayerProfileAggregate(
    std::shared_ptr<PlayerProfileSettings> settings,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController)
    : settings_(std::move(settings)), gameSaveController_(std::move(gameSaveController)) {
    if (!settings_ || !gameSaveController_) {
        throw std::invalid_argument("PlayerProfileAggregate needs the settings and the save controller");
    }
}

Tarnwick::Common::Option<ProfileSavePtr> PlayerProfileAggregate::PlayerProfile() const {
    const auto save = gameSaveController_->GetReadOnlySave();
    return save->PlayerProfileSave();
}

std::string PlayerProfileAggregate::GetDisplayName() const {
    // The option holds at most one profile, so this loop runs once or not at all. Only an absent
    // name falls through to the default; a saved empty text is returned as it is.
    for (const ProfileSavePtr& profile : PlayerProfile()) {
        if (const auto& townName = profile->TownName()) {
            return *townName;
        }
    }
    return settings_->DefaultTownName;
}

int32_t PlayerProfileAggregate::ChangeCount() const {
    return PlayerProfile()
        .Map([](const ProfileSavePtr& profile) { return profile->TownNameChangeCount(); })
        .GetOrElse(0);
}

int32_t PlayerProfileAggregate::GetChangePrice() const {
    // Count 0 gives price 0; counts 1 and 5 both give SecondChangeCost, as the price does not
    // grow.
    return ChangeCount() < 1 ? 0 : settings_->SecondChangeCost;
}

bool PlayerProfileAggregate::HasNameBeenPrompted() const {
    return PlayerProfile()
        .Map([](const ProfileSavePtr& profile) { return profile->TownNameChangePrompted(); })
        .GetOrElse(false);
}

const std::string& PlayerProfileAggregate::GetDefaultTownName() const {
    return settings_->DefaultTownName;
}

std::vector<PlayerProfileAggregate::NameDeclineReasonType> PlayerProfileAggregate::GetLocalDeclineReason(
    const std::string& target) const {
    // The checks are independent, so one name can collect several reasons: "a b" has 3 units and a
    // space, which gives TooShort and then SpecialCharacters.
    std::vector<NameDeclineReasonType> reasons;
    const std::size_t length = Utf16Length(target);
    if (length < static_cast<std::size_t>(GetNameMinLenght)) {
        reasons.push_back(NameDeclineReasonType::TooShort);
    }
    if (length > static_cast<std::size_t>(GetNameMaxLenght)) {
        reasons.push_back(NameDeclineReasonType::TooLong);
    }
    if (!std::all_of(target.begin(), target.end(),
                     [](char c) { return IsAllowedCharacter(static_cast<unsigned char>(c)); })) {
        reasons.push_back(NameDeclineReasonType::SpecialCharacters);
    }
    // Compares with the displayed name, so a player without a saved name cannot choose the
    // settings' default either.
    if (target == GetDisplayName()) {
        reasons.push_back(NameDeclineReasonType::SameAsCurrent);
    }
    return reasons;
}

}  // namespace Tarnwick::Quillmoor::PlayerProfile
