/*
 * Gives item tests their building blocks: functions that define items and whole chains, a
 * discovery fake driven by plain sets of ids, and an icon that logs what it is asked to show.
 * Tests fill the sets directly and then read the fake through the discovery interface. The teasing
 * rule in the fake depends on ids being the type followed by the level, which is how Chain names
 * them.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemDiscoveryController.h"
#include "Quillmoor/Items/UI/IItemPresenter.h"

namespace Tarnwick::Quillmoor::Items::Tests {

using ItemPtr = std::shared_ptr<Gameplay::Data::ItemData>;

// The id also serves as the name, so a test can look for the same text in either place.
inline ItemPtr Define(const std::string& id, const std::string& type, int level) {
    auto item = std::make_shared<Gameplay::Data::ItemData>();
    item->Identifier = id;
    item->SetName(id);
    item->SetType(type);
    item->SetLevel(level);
    return item;
}

// Changes the item it is given and returns the same pointer, so other holders of that item see the
// star as well.
inline ItemPtr WithStar(ItemPtr item, int starLevel) {
    auto star = std::make_shared<Gameplay::Data::StarLevelAttribute>();
    star->StarLevel = starLevel;
    star->SetIsEnabled(true);
    item->SetStarLevelAttribute(std::move(star));
    return item;
}

// The levels of a chain, "<type>1" to "<type><count>".
inline std::vector<ItemPtr> Chain(const std::string& type, int count) {
    std::vector<ItemPtr> chain;
    for (int level = 1; level <= count; ++level) {
        chain.push_back(Define(type + std::to_string(level), type, level));
    }
    return chain;
}

// Discovered and revealed ids are listed; star items follow the real teasing rule over the discovered
// ids of their chain.
class FakeDiscovery final : public IItemDiscoveryController {
public:
    std::set<std::string> discovered;
    std::set<std::string> revealed;
    // Where the highest discovered levels are read.
    std::shared_ptr<const GameSave::IReadOnlyPlayerSave> save;

    // An item without a star is teased in every case. A star item is teased once the item that
    // many levels below it in its chain is discovered: for type Tool, level 5 and 2 stars, the id
    // looked up is Tool3.
    [[nodiscard]] bool IsItemTeased(const Gameplay::Data::IItemData& item) const override {
        const auto star = item.StarLevelAttribute();
        if (!star.HasValue()) {
            return true;
        }
        const int stars =
            star.Map([](const Gameplay::Data::StarLevelAttribute& a) { return a.StarLevel; }).GetOrElse(0);
        return discovered.contains(item.Type() + std::to_string(item.Level() - stars));
    }
    [[nodiscard]] bool IsItemRevealed(const Gameplay::Data::IItemData& item) const override {
        return revealed.contains(item.ID());
    }
    [[nodiscard]] bool IsItemDiscovered(const Gameplay::Data::IItemData& item) const override {
        return discovered.contains(item.ID());
    }
    // Adds to the same set that tests fill by hand, so a test can check afterwards what was
    // marked. Marking an id again changes nothing.
    void SetItemDiscovered(const Gameplay::Data::IItemData& item) override { discovered.insert(item.ID()); }
    // Does nothing, so the set holds just what a test or SetItemDiscovered put there.
    void SetInitialItemDiscoveries() override {}
    [[nodiscard]] HighestDiscoveredLevels GetHighestDiscoveredLevelPerItemType() const override {
        return HighestDiscoveredLevels(save);
    }
};

// An icon that records what it was asked to show.
class RecordingItemPresenter final : public Platform::Engine::Component, public UI::IItemPresenter {
public:
    // Both overloads append here in call order and repeats are kept, so a test can tell one load
    // from several.
    std::vector<std::string> loaded;

    void LoadItem(const Gameplay::Data::IItemData* item) override {
        // A null item is recorded under a marker, which keeps it apart from an empty id passed to
        // the other overload.
        loaded.push_back(item != nullptr ? item->ID() : std::string("<none>"));
    }
    void LoadItem(std::string_view itemId) override { loaded.emplace_back(itemId); }
};

}  // namespace Tarnwick::Quillmoor::Items::Tests
