/*
 * Connects debug sliders to the player's balances. Reads go through the resource provider, while
 * writes become a save command that the derived class chooses and the save controller applies. The
 * limits take a separate path through PlayerPrefs, under keys built from the control's name.
 * Slider values are floats but commands and preferences hold 32-bit integers, so the setters all
 * pass through Truncate.
 */
#include "Quillmoor/Cheats/ResourceSliderCheats.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "Platform/Engine/PlayerPrefs.h"
#include "Quillmoor/GameSave/Commands/General/SetCoinsCommand.h"
#include "Quillmoor/GameSave/Commands/General/SetEnergyCommand.h"
#include "Quillmoor/GameSave/Commands/General/SetGemsCommand.h"

namespace Tarnwick::Quillmoor::Cheats {

namespace {

using Platform::Engine::PlayerPrefs;
namespace Commands = GameSave::General::Commands;

// For "Gems" this gives "Cheat_Gems_MinValue". Changing the format or a control's name leaves
// limits already stored under the old key unread.
std::string MinKey(const std::string& name) {
    return "Cheat_" + name + "_MinValue";
}

std::string MaxKey(const std::string& name) {
    return "Cheat_" + name + "_MaxValue";
}

// Toward zero, held inside the 32-bit range (a field may hold any number).
int32_t Truncate(float value) {
    // NaN fails both range comparisons below and would reach the integer cast, which is undefined
    // for it.
    if (std::isnan(value)) {
        return 0;
    }
    // A double holds both 32-bit limits exactly; a float would round 2147483647 up to 2147483648.
    // Examples: 99.9 gives 99, -3.7 gives -3, and 3000000000 is held at 2147483647.
    const double whole = std::trunc(static_cast<double>(value));
    if (whole <= std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    if (whole >= std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(whole);
}

}  // namespace

ResourceSliderCheats::Base::Base(
    std::shared_ptr<PlayerResources::IPlayerResourceProvider> playerResourceProvider,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController, std::string name,
    std::string resourceKey, int32_t initialMinimum, int32_t initialMaximum)
    : gameSaveController_(std::move(gameSaveController)),
      playerResourceProvider_(std::move(playerResourceProvider)),
      resourceKey_(std::move(resourceKey)),
      name_(std::move(name)) {
    // The members are tested since the parameters were moved from above.
    if (!gameSaveController_ || !playerResourceProvider_) {
        throw std::invalid_argument("ResourceSliderCheats: no save controller or resource provider");
    }
    // Each limit is tested on its own, so a stored one is kept even if the other has to be
    // written.
    if (!PlayerPrefs::HasKey(MinKey(name_))) {
        PlayerPrefs::SetInt(MinKey(name_), initialMinimum);
    }
    if (!PlayerPrefs::HasKey(MaxKey(name_))) {
        PlayerPrefs::SetInt(MaxKey(name_), initialMaximum);
    }
}

float ResourceSliderCheats::Base::Value() const {
    // A float holds whole numbers exactly up to 16777216, so a larger balance may come back
    // rounded.
    return static_cast<float>(playerResourceProvider_->GetResourcesByCode(resourceKey_));
}

void ResourceSliderCheats::Base::SetValue(float value) {
    // The virtual call picks the command for the resource. The value is not held to MinValue and
    // MaxValue here, only to the 32-bit range.
    const auto command = GetResourceSetterCommand(resourceKey_, Truncate(value));
    gameSaveController_->ModifySave(*command, true);
}

float ResourceSliderCheats::Base::MinValue() const {
    // The constructor has written this key, so the fallback of 0 counts only if the preference was
    // removed since.
    return static_cast<float>(PlayerPrefs::GetInt(MinKey(name_), 0));
}

void ResourceSliderCheats::Base::SetMinValue(float value) {
    PlayerPrefs::SetInt(MinKey(name_), Truncate(value));
}

float ResourceSliderCheats::Base::MaxValue() const {
    return static_cast<float>(PlayerPrefs::GetInt(MaxKey(name_), 0));
}

void ResourceSliderCheats::Base::SetMaxValue(float value) {
    PlayerPrefs::SetInt(MaxKey(name_), Truncate(value));
}

ResourceSliderCheats::Energy::Energy(
    std::shared_ptr<PlayerResources::IPlayerResourceProvider> playerResourceProvider,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController)
    : Base(std::move(playerResourceProvider), std::move(gameSaveController), "Energy", "EN", 0, 100) {}

// The key is ignored because the command type already fixes which balance is written.
std::unique_ptr<GameSave::IGameSaveCommand> ResourceSliderCheats::Energy::GetResourceSetterCommand(
    const std::string& /*resourceKey*/, int32_t amount) const {
    return std::make_unique<Commands::SetEnergyCommand>(amount);
}

ResourceSliderCheats::Gems::Gems(
    std::shared_ptr<PlayerResources::IPlayerResourceProvider> playerResourceProvider,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController)
    : Base(std::move(playerResourceProvider), std::move(gameSaveController), "Gems", "HC", 0, 500) {}

std::unique_ptr<GameSave::IGameSaveCommand> ResourceSliderCheats::Gems::GetResourceSetterCommand(
    const std::string& /*resourceKey*/, int32_t amount) const {
    return std::make_unique<Commands::SetGemsCommand>(amount);
}

ResourceSliderCheats::Gold::Gold(
    std::shared_ptr<PlayerResources::IPlayerResourceProvider> playerResourceProvider,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController)
    : Base(std::move(playerResourceProvider), std::move(gameSaveController), "Gold", "SC", 0, 500) {}

// The control is named "Gold" but writes coins; its read key "SC" and this command must keep
// pointing at the same balance.
std::unique_ptr<GameSave::IGameSaveCommand> ResourceSliderCheats::Gold::GetResourceSetterCommand(
    const std::string& /*resourceKey*/, int32_t amount) const {
    return std::make_unique<Commands::SetCoinsCommand>(amount);
}

}  // namespace Tarnwick::Quillmoor::Cheats
