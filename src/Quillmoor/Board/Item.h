#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Gameplay/Data/SpawnableData.h"
#include "Quillmoor/VisualEffects/LinkedEffect.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
class RandomBubbleSpawnAttribute;
}  // namespace Tarnwick::Quillmoor::Gameplay::Data
namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {
class IForcedSpawn;
class ITutorial;
}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
namespace Tarnwick::Quillmoor::Items {
class ItemPresenter;
}
namespace Platform::Ui {
class Image;
}
namespace Tarnwick::Quillmoor::UI {
class IInfoManager;
}
namespace Tarnwick::Quillmoor::VisualEffects {
class IEffectSpawner;
}

namespace Tarnwick::Quillmoor::Board {

class ItemManager;

// One board cell: the tile that holds an item (a definition copy joined to its saved record) or nothing.
// It runs the item's timers on every refresh, reacts to taps and spawns a generator's outputs.
class Item : public Platform::Engine::Component {
public:
    [[nodiscard]] const std::shared_ptr<Gameplay::Data::ItemData>& ItemData() const { return itemData_; }
    // Puts the item on the cell (null empties it) and resets the cell's looks.
    void SetItemData(std::shared_ptr<Gameplay::Data::ItemData> value);
    [[nodiscard]] bool IsEmpty() const { return itemData_ == nullptr; }

    // Flight fractions per second of the icon towards the cell.
    float animSpeed = 4.0F;
    Platform::Engine::Vector3 iconStartPos;
    // Below 0 holds the icon at its start; 1 means it has arrived.
    float animTime = 0.99F;
    // The board the cell belongs to.
    int32_t GridIndex = 0;
    // Under a locked area, or a board switcher still locked: the board rules leave it alone.
    bool locked = false;
    // A tutorial forbids touching this cell.
    bool touchingLock = false;
    Items::ItemPresenter* Presenter = nullptr;
    // The pictures a boxed item may show, one chosen at random; none shows "Board/Box".
    std::vector<Platform::Ui::SpritePtr> boxSprites;
    // The board effects stuck to this cell; they add and remove themselves.
    std::vector<Platform::Engine::ObjectRef<VisualEffects::LinkedEffect>> linkedEffects;
    // The tap-me effect shown over the cell now.
    Platform::Engine::ObjectRef<VisualEffects::LinkedEffect> tapEffect;

    // The cell's index on its board (0-62); -1 before it is placed on a tile layer.
    [[nodiscard]] int32_t CellIndex() const;
    // The cell's centre in board world units (one unit per cell pitch), in the space of
    // Controls::WorldPointUnderPointer.
    [[nodiscard]] Platform::Engine::Vector3 WorldPosition() const;
    // A board world point as a position for this canvas's transforms.
    [[nodiscard]] Platform::Engine::Vector3 ToTransformSpace(Platform::Engine::Vector3 world) const;
    [[nodiscard]] Platform::Ui::Image* TileImage() const;

    // Looks and timers; `oncePerSecondUpdate` only from the once-a-second tick and speed-ups.
    void UpdateData(bool oncePerSecondUpdate);
    void Tapped();
    // A press and release without a drag on this cell.
    void Clicked();
    void Collect();
    // One output of this generator; false when nothing was spawned.
    bool SpawnItem();
    void SpawnSpawnables();
    // None when the generator has nothing to give.
    [[nodiscard]] Tarnwick::Common::Option<Gameplay::Data::SpawnableData> GetSpawnableRandomly() const;
    void DecreaseRemainingItemCounter();
    [[nodiscard]] bool CheckIfEmptyTilesNear() const;
    void StartOpening();
    void StartSpawning();
    void OnItemSpawn();
    void OnActivate();
    // Empties the cell (deselecting it when selected).
    void DestroySelf();
    void StartDragging();
    void Dragged(Platform::Engine::Vector3 pointerWorld);
    void ResetPosition();
    void ResetAnimation(Platform::Engine::Vector3 pos);
    void ResetVisuals();
    void OnItemSelected();
    // The tap-me effect over an item that just became usable, in place of the one shown before.
    void ShowTapEffect();
    void ShakeIcon();
    void ToggleLinkedEffects(bool onoff);
    // Every linked effect goes.
    void ClearLinkedEffects();
    // The generator stopped spawning.
    void SpawningEnded();
    // The generator gave one output.
    void InformLinkedEffectsForSpawn();
    [[nodiscard]] bool ShouldDisplayMaxLevelIcon() const;
    // A tutorial's scripted outputs: while any is registered the generator gives the one added last. Not
    // owned; each removes itself before it goes.
    void AddForcedSpawn(const Gameplay::PromptTutorial::IForcedSpawn& forced);
    // Nothing when it is not registered.
    void RemoveForcedSpawn(const Gameplay::PromptTutorial::IForcedSpawn& forced);
    void VisualOrderReset() { UpdateData(false); }
    // Draws the icon above the board's other icons.
    void VisualsToFront();

    // Weighted pick: r uniform in [0, sum]; the first position where the running r reaches 0, else the last.
    [[nodiscard]] static int32_t WeightedPick(const std::vector<float>& weights, float r);
    // The output of a list without weights: a full generator gives its list from the back.
    [[nodiscard]] static int32_t PositionPick(int32_t remaining, int32_t count);
    // The item this generator puts into a bubble; false when there is none to choose.
    [[nodiscard]] bool TryGetRandomBubbleSpawn(const Gameplay::Data::RandomBubbleSpawnAttribute& attribute,
                                               std::string& itemId) const;

protected:
    void Update() override;
    void LateUpdate() override;

private:
    // The low-level prompt after a level-1 collectable, unless one shows already.
    void ShowCollectionPrompt(const Gameplay::Data::ItemData& collected);
    [[nodiscard]] static ItemManager* Manager();
    // The board's effects; null without a board or effects.
    [[nodiscard]] static std::shared_ptr<VisualEffects::IEffectSpawner> Effects();
    // The board's tutorial; null without a board or one.
    [[nodiscard]] static Gameplay::PromptTutorial::ITutorial* Tutorial();
    // The board's main screen; null without a board or one.
    [[nodiscard]] static UI::IInfoManager* MainScreen();
    [[nodiscard]] static bool TutorialRunning();
    [[nodiscard]] static int32_t FocusedBoard();
    enum class TileLook { None, Normal, Variable, Webbed, Boosted };
    void ApplyTile(bool variable);
    void ApplyLook(TileLook look);
    void ReplaceWith(const std::string& assetName);
    // Pays back what a tap took when nothing came of it.
    void Refund(bool energySpent, bool coinsSpent);
    // Pays a collected item and confirms its transaction once the gain has landed.
    Platform::Async::Task<> PayCollected(std::string resourceId, int32_t amount,
                                         std::shared_ptr<const Gameplay::Data::ItemData> data);

    std::shared_ptr<Gameplay::Data::ItemData> itemData_;
    std::vector<const Gameplay::PromptTutorial::IForcedSpawn*> forcedSpawns_;
    bool chestWasOpening_ = false;
    TileLook appliedLook_ = TileLook::None;
    bool replacementMissing_ = false;
};

}  // namespace Tarnwick::Quillmoor::Board
