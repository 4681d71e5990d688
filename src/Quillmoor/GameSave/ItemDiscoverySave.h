/*
 * Top of a three-level structure: this record lists item chains, each chain lists its levels, and
 * each level holds its own flags. Writers change the chain list through the non-const getter, and
 * readers see it through the interface as a read-only record list.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IItemDiscoverySaveReadonly.h"
#include "Quillmoor/GameSave/ItemDiscoveryStateSave.h"

namespace Tarnwick::Quillmoor::Items {

// Which levels of each item chain the player has seen, and whether the star-level introduction was shown.
class ItemDiscoverySave : public IItemDiscoverySaveReadonly {
public:
    using ItemDiscoveryStateSave = Items::ItemDiscoveryStateSave;
    using StateList = std::vector<std::shared_ptr<ItemDiscoveryStateSave>>;

    // Gives the live list, without checking for null entries or for two states with the same item
    // type; whoever adds a state must look for an existing one first.
    [[nodiscard]] StateList& DiscoveryStateList() { return states_; }
    [[nodiscard]] GameSave::ReadOnlyRecordList<ItemDiscoveryStateSave> DiscoveryStateList() const override {
        return GameSave::ReadOnlyRecordList<ItemDiscoveryStateSave>(states_);
    }
    [[nodiscard]] bool HasSeenStarLevelIntroTutorial() const override {
        return hasSeenStarLevelIntroTutorial_;
    }
    void SetHasSeenStarLevelIntroTutorial(bool value) { hasSeenStarLevelIntroTutorial_ = value; }

    static const Platform::Json::ClassContract<ItemDiscoverySave>& JsonContract();

private:
    StateList states_;
    bool hasSeenStarLevelIntroTutorial_ = false;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::Items
