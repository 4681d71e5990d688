/*
 * Answers balance questions by reading the current save at each call; nothing is cached, so a
 * change to the save shows in the next answer. The named getters go through ReadGeneral into the
 * general section, while GetResourcesByCode picks a getter by code or looks in the separate
 * resources section. A missing section reads as 0.
 */
#include "Quillmoor/PlayerResources/PlayerResourceProvider.h"

#include <stdexcept>
#include <utility>

#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyGeneralSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerResourcesSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/PlayerResources/PlayerResources.h"
#include "Quillmoor/PlayerResources/ResourceTypes.h"

namespace Tarnwick::Quillmoor::PlayerResources {

PlayerResourceProvider::PlayerResourceProvider(
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController)
    : gameSaveController_(std::move(gameSaveController)) {
    // Later reads use the pointer without a check, so a missing controller is refused here.
    if (!gameSaveController_) {
        throw std::invalid_argument("PlayerResourceProvider needs a save controller");
    }
}

int32_t PlayerResourceProvider::ReadGeneral(
    const std::function<int32_t(const GameSave::IReadOnlyGeneralSave&)>& read) const {
    const auto save = gameSaveController_->GetReadOnlySave();
    // An absent section and a null one both give 0, so callers can't tell them from an empty
    // balance.
    return save->GeneralSave().Match(
        [&](const std::shared_ptr<const GameSave::IReadOnlyGeneralSave>& general) {
            return general ? read(*general) : 0;
        },
        [] { return 0; });
}

int32_t PlayerResourceProvider::GetResourcesByCode(std::string_view code) const {
    // Experience is matched by a plain word, not by a ResourceTypes constant.
    if (code == "experience") {
        return GetExperience();
    }
    if (code == ResourceTypes::ENERGY) {
        return GetEnergy();
    }
    if (code == ResourceTypes::MONEY) {
        return GetCoins();
    }
    if (code == ResourceTypes::GEMS) {
        return GetGems();
    }
    // Bingo balls live in the resources section instead of the general one, so ReadGeneral can't
    // fetch them.
    if (code == ResourceTypes::EVENT_BINGO_BALLS) {
        const auto save = gameSaveController_->GetReadOnlySave();
        return save->PlayerResourcesSave().Match(
            [&](const std::shared_ptr<const GameSave::IReadOnlyPlayerResourcesSave>& resources) {
                return resources ? resources->PlayerResources().GetResource(code) : 0;
            },
            [] { return 0; });
    }
    // Other codes give 0 even when the resources section holds an amount for them, creator
    // currencies included.
    return 0;
}

int32_t PlayerResourceProvider::GetCoins() const {
    return ReadGeneral([](const GameSave::IReadOnlyGeneralSave& general) { return general.Coins(); });
}

int32_t PlayerResourceProvider::GetGems() const {
    return ReadGeneral([](const GameSave::IReadOnlyGeneralSave& general) { return general.Gems(); });
}

int32_t PlayerResourceProvider::GetEnergy() const {
    return ReadGeneral([](const GameSave::IReadOnlyGeneralSave& general) { return general.Energy(); });
}

int32_t PlayerResourceProvider::GetMaxEnergy() const {
    return ReadGeneral([](const GameSave::IReadOnlyGeneralSave& general) { return general.MaxEnergy(); });
}

int32_t PlayerResourceProvider::GetExperience() const {
    return ReadGeneral([](const GameSave::IReadOnlyGeneralSave& general) { return general.Experience(); });
}

}  // namespace Tarnwick::Quillmoor::PlayerResources
