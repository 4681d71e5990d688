#pragma once

#include <functional>
#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Ui/EventHandlers.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}

namespace Tarnwick::Quillmoor::Board {

class GameBoardAreaCloudPresenter;
class IAreaDataConfig;

// The tap target over one locked area. A tap asks to open the area; the press dim and the cloud's bounce
// only while the area can be opened.
class AreaTile final : public Platform::Engine::Component,
                       public Platform::Ui::IPointerClickHandler,
                       public Platform::Ui::IPointerDownHandler,
                       public Platform::Ui::IPointerUpHandler {
public:
    std::shared_ptr<IAreaDataConfig> AreaData;
    bool hasAttachedListeners = false;
    std::function<void()> touchDownEntry;
    std::function<void()> touchUpEntry;
    // Run on every tap; set when the tile is made.
    std::function<void()> clickEntry;
    GameBoardAreaCloudPresenter* VisualCounterpart = nullptr;
    bool isLowestLockedArea = false;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController;

    void Inject(std::shared_ptr<GameSave::IGameSaveController> saveController);
    void SetVisualCounterpart(GameBoardAreaCloudPresenter* cloud);
    void SetVisualCounterpartSiblingIndex(int index);
    void SetLowestLockedAreaFlag(bool flag) { isLowestLockedArea = flag; }
    void AttachListeners();
    void DetachListeners();
    void Dim();
    void UnDim();

    void OnPointerClick(Platform::Ui::PointerEventData& eventData) override;
    void OnPointerDown(Platform::Ui::PointerEventData& eventData) override;
    void OnPointerUp(Platform::Ui::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowCloud(bool shown);
};

}  // namespace Tarnwick::Quillmoor::Board
