#include "Quillmoor/UI/InfoManager.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Platform/Async/Forget.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Core/Random.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ShineGraphic.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/Backpack/IBackpackController.h"
#include "Quillmoor/Board/IControls.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Signals/MetaScreenOpened.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/UI/TasksButtonPresenter.h"
#include "Quillmoor/Items/IItemDiscoveryController.h"
#include "Quillmoor/Items/IItemsController.h"
#include "Quillmoor/Items/ItemInfo.h"
#include "Quillmoor/Items/ItemPresenter.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/Settings/ISettingsController.h"
#include "Quillmoor/Teams/ITeamsController.h"
#include "Quillmoor/UI/BackgroundPresenter.h"
#include "Quillmoor/UI/Common/Tweens/ShineAnimator.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonController.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/InfoPresenter.h"
#include "Quillmoor/UI/InfoTaskCardPresenter.h"
#include "Quillmoor/UI/NavigationBarPresenter.h"
#include "Quillmoor/UI/ShopAndPlayButtonPresenter.h"
#include "Quillmoor/VisualProgression/TaskCard.h"
#include "Quillmoor/VisualProgression/TaskPopup.h"

namespace Tarnwick::Quillmoor::UI {

InfoManager* InfoManager::instance = nullptr;
Platform::Ui::SpritePtr InfoManager::AdSprite;
Platform::Ui::SpritePtr InfoManager::clockSprite;

namespace {

using Platform::Engine::Vector2;

constexpr const char* kShiningEffectPath = "UI/ShiningEffect";
constexpr const char* kIconName = "Icon";
constexpr const char* kExtraIconName = Items::ItemPresenter::ExtraIconName;
constexpr const char* kDefaultBoxSprite = "Board/Box";

// A highlight band sweeping across whatever masks it.
void BuildShiningEffect(Platform::Engine::GameObject& root) {
    root.AddComponent<Platform::Ui::RectTransform>().Stretch();
    auto& shine = root.AddComponent<Platform::Ui::ShineGraphic>();
    shine.SetColor(Platform::Ui::Color(1, 1, 1, 0.55F));
    shine.SetRaycastTarget(false);
    root.AddComponent<ShineAnimator>().shineEffect = &shine;
}

struct AnchorBox {
    Vector2 min;
    Vector2 max;
};

// Where each of `count` pictures sits in its frame, in creation order; more than five all fill it.
std::vector<AnchorBox> IconLayout(int count) {
    const AnchorBox topLeft{{0, 0.33F}, {0.66F, 1}};
    const AnchorBox topRight{{0.33F, 0.33F}, {1, 1}};
    const AnchorBox bottomLeft{{0, 0}, {0.66F, 0.66F}};
    const AnchorBox bottomRight{{0.33F, 0}, {1, 0.66F}};
    const AnchorBox full{{0, 0}, {1, 1}};
    switch (count) {
        case 2:
            return {topLeft, bottomRight};
        case 3:
            return {{{0, 0.33F}, {1, 1}}, bottomLeft, bottomRight};
        case 4:
            return {topLeft, topRight, bottomLeft, bottomRight};
        case 5:
            return {topLeft, topRight, bottomLeft, bottomRight, {{0.2F, 0.2F}, {0.8F, 0.8F}}};
        default:
            return std::vector<AnchorBox>(static_cast<std::size_t>(std::max(count, 0)), full);
    }
}

void Place(Platform::Ui::RectTransform& rect, const AnchorBox& box) {
    rect.SetAnchorMin(box.min);
    rect.SetAnchorMax(box.max);
    rect.SetOffsetMin(Vector2(0, 0));
    rect.SetOffsetMax(Vector2(0, 0));
}

void SetActive(Platform::Engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

}  // namespace

InfoManager::InfoManager() = default;
InfoManager::InfoManager(const InfoManager& other) = default;
InfoManager::~InfoManager() = default;

void InfoManager::Awake() {
    instance = this;
    if (AdSprite == nullptr) {
        AdSprite = Platform::Ui::Sprite::Create("Icons/Ad");
    }
    if (clockSprite == nullptr) {
        clockSprite = Platform::Ui::Sprite::Create("Icons/Clock");
    }
    if (shiningEffectTemplate.Get() == nullptr) {
        if (!Platform::Engine::Resources::HasTemplate(kShiningEffectPath)) {
            Platform::Engine::Resources::RegisterTemplate(kShiningEffectPath, &BuildShiningEffect);
        }
        shiningEffectTemplate = Platform::Engine::Resources::LoadTemplate(kShiningEffectPath);
    }
}

void InfoManager::OnDestroy() {
    if (registeredForBack_ && androidBackButtonController_) {
        androidBackButtonController_->RemoveBackButtonHandler(*this);
        registeredForBack_ = false;
    }
    dumpCommand_->Dispose();
    if (instance == this) {
        instance = nullptr;
    }
}

void InfoManager::Setup(
    Platform::Di::Container& container,
    std::shared_ptr<AndroidBackButton::IAndroidBackButtonController> androidBackButtonController,
    std::shared_ptr<Items::IItemDiscoveryController> itemDiscoveryController,
    std::shared_ptr<Items::IItemsController> itemsController,
    std::shared_ptr<Settings::ISettingsController> settingsController,
    std::shared_ptr<InfoPresenter> infoPresenter,
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
    std::shared_ptr<Platform::Di::SignalBus> signalBus,
    std::shared_ptr<Items::ItemSpriteCatalog> itemSpriteCatalog, std::shared_ptr<UIController> uiController,
    std::shared_ptr<Platform::Async::CancellationToken> ct,
    std::shared_ptr<Backpack::IBackpackController> backpackController,
    std::shared_ptr<Audio::IAudioController> audioController,
    std::shared_ptr<Board::IItemManager> itemManager, std::shared_ptr<Board::IControls> controls,
    std::shared_ptr<VisualProgression::ITaskPopup> taskPopup,
    std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager,
    std::shared_ptr<Gameplay::PromptTutorial::ITutorial> tutorial) {
    if (auto* bar = NavigationBarPresenter.Get()) {
        container.Inject(*bar);
    }
    if (registeredForBack_ && androidBackButtonController_) {
        androidBackButtonController_->RemoveBackButtonHandler(*this);
        registeredForBack_ = false;
    }
    androidBackButtonController_ = std::move(androidBackButtonController);
    itemDiscoveryController_ = std::move(itemDiscoveryController);
    itemsController_ = std::move(itemsController);
    settingsController_ = std::move(settingsController);
    infoPresenter_ = std::move(infoPresenter);
    itemSettingsAggregate_ = std::move(itemSettingsAggregate);
    signalBus_ = std::move(signalBus);
    itemSpriteCatalog_ = std::move(itemSpriteCatalog);
    uiController_ = std::move(uiController);
    ct_ = ct ? *ct : Platform::Async::CancellationToken();
    backpackController_ = std::move(backpackController);
    audioController_ = std::move(audioController);
    itemManager_ = std::move(itemManager);
    controls_ = std::move(controls);
    taskPopup_ = std::move(taskPopup);
    taskManager_ = std::move(taskManager);
    tutorial_ = std::move(tutorial);
    if (androidBackButtonController_) {
        androidBackButtonController_->AddBackButtonHandler(*this);
        registeredForBack_ = true;
    }
    if (auto* button = SettingsButton.Get()) {
        *settingsClick_ = button->OnClick().Subscribe([this] { OnSettingsButton(); });
    }
    *dumpCommand_ = Platform::Automation::CommandRegistry::Global().RegisterDump(
        DumpCommandName, [this] { return DumpMainScreen(); });
}

std::string InfoManager::DumpMainScreen() const {
    nlohmann::ordered_json dump;
    dump["view"] = IsInMetaScreen() ? "town" : "board";
    const auto* background = Platform::Engine::Object::FindObjectOfType<BackgroundPresenter>(true);
    dump["background"] = background != nullptr ? background->CurrentIndex() : -1;
    const auto shown = [](const Platform::Engine::GameObject* object) {
        return object != nullptr && object->ActiveInHierarchy();
    };
    const auto* bar = itemInfo.Get();
    const bool itemShown = bar != nullptr && shown(&bar->GetGameObject());
    dump["infoBar"] = itemShown ? "item" : (shown(taskInfo.Get()) ? "task" : "none");
    const auto* card =
        taskInfo.Get() != nullptr ? taskInfo->GetComponent<VisualProgression::TaskCard>() : nullptr;
    dump["infoTask"] = card != nullptr && card->Data ? nlohmann::ordered_json(card->Data->GetId())
                                                     : nlohmann::ordered_json();
    nlohmann::ordered_json buttons = nlohmann::ordered_json::object();
    const auto button = [&](const char* name, const Platform::Engine::GameObject* object) {
        if (object != nullptr) {
            buttons[name] = shown(object);
        }
    };
    const auto* navigation = NavigationBarPresenter.Get();
    if (navigation != nullptr) {
        if (const auto* tasks = navigation->TasksButtonPresenter()) {
            button("TasksButton", &tasks->GetGameObject());
        }
        if (const auto* slot = navigation->ShopAndPlayButtonPresenter.Get();
            slot != nullptr && slot->PlayButton.Get()) {
            button("PlayButton", &slot->PlayButton->GetGameObject());
        }
    }
    button("SettingsButton", SettingsButton.Get() != nullptr ? &SettingsButton->GetGameObject() : nullptr);
    button("TimeTaskButton", timeTaskButton.Get());
    if (const auto* presenter =
            taskInfo.Get() != nullptr ? taskInfo->GetComponent<InfoTaskCardPresenter>() : nullptr) {
        button("AcceptTaskButton", presenter->AcceptTaskButton.Get() != nullptr
                                       ? &presenter->AcceptTaskButton->GetGameObject()
                                       : nullptr);
        button("LoadNextTaskButton", presenter->LoadNextTaskButton.Get() != nullptr
                                         ? &presenter->LoadNextTaskButton->GetGameObject()
                                         : nullptr);
    }
    dump["buttons"] = std::move(buttons);
    if (navigation != nullptr) {
        dump["navigation"] = nlohmann::ordered_json::parse(navigation->DumpState());
    }
    return dump.dump(2);
}

void InfoManager::OnSettingsButton() {
    if (settingsController_) {
        settingsController_->ShowSettingsPopup();
    }
}

bool InfoManager::OnGridView() const {
    return gridView != nullptr ? gridView->ActiveSelf() : !isInMetaScreen_;
}

void InfoManager::ToggleMetaScreen(bool isOn) {
    isInMetaScreen_ = isOn;
    auto* board = itemManager_.get();
    auto* tutorial = tutorial_.get();
    auto* tasks = taskManager_.get();
    if (board != nullptr && board->Selector() != nullptr) {
        board->Selector()->SetActive(false);
    }
    SetActive(gridView, !isOn);
    SetActive(metaView, isOn);
    if (board != nullptr) {
        board->ToggleStickyEffects(!isOn);
    }
    UpdateNavigationBarVisuals();
    if (isOn) {
        SetActive(timeTaskButton.Get(), tutorial == nullptr || tutorial->CanShopAndBPBeShowed());
        if (tutorial != nullptr) {
            tutorial->HideTutorialTemporarily();
        }
        // The tutorial hears of the town once the task screen has settled.
        Platform::Tween::Tweens::DelayedCall(
            VisualProgression::TaskPopup::vpInitWait,
            [self = Platform::Engine::ObjectRef<InfoManager>(this)] {
                if (self && self->tutorial_) {
                    self->tutorial_->MetaScreenOpened(true);
                }
            },
            true);
        const bool onMap = tasks == nullptr || !tasks->IsOnVisualTask();
        if (taskPopup_) {
            taskPopup_->ToggleMap(onMap);
        }
        if (signalBus_) {
            signalBus_->TryFire(Gameplay::Signals::MetaScreenOpened{onMap});
        }
    } else {
        SetActive(timeTaskButton.Get(), false);
        if (board != nullptr) {
            board->LoadCurrentGiftVisual();
        }
        if (tutorial != nullptr) {
            tutorial->MetaScreenOpened(false);
        }
        if (board != nullptr) {
            board->BoardChangedInAnyWay();
        }
        if (tasks != nullptr) {
            tasks->CheckAllTasks();
        }
    }
    if (taskPopup_) {
        taskPopup_->ResetMapZoom();
    }
    if (board != nullptr) {
        board->Deselect();
        board->SelectItem(nullptr);
    }
    ChangeBgGraphic(isOn ? 1 : (controls_ && controls_->FocusedGridIndex() != 0 ? 2 : 0));
}

void InfoManager::CloseMetaIfNoTaskActivity() {
    const auto* tutorial = tutorial_.get();
    auto* tasks = taskManager_.get();
    if ((tutorial == nullptr || !tutorial->InTutorialAtAll()) && tasks != nullptr) {
        const auto first = tasks->GetFirstNormalTask();
        if ((first && tasks->CheckIfTaskComplete(first, true)) || tasks->NonstartedTasksExist()) {
            return;
        }
    }
    if (instance != nullptr) {
        instance->ToggleMetaScreen(false);
    }
}

void InfoManager::HandleAndroidBackButtonPressed() {
    if (const auto* tutorial = tutorial_.get();
        tutorial != nullptr && (tutorial->InTutorial() || !tutorial->CanPlayButtonBeShowed())) {
        return;
    }
    if (OnGridView()) {
        if (uiController_) {
            uiController_->ShowPopup(ExitPopupName);
        }
        return;
    }
    ToggleMetaScreen(false);
}

void InfoManager::UpdateNavigationBarVisuals() {
    auto* bar = NavigationBarPresenter.Get();
    if (bar == nullptr) {
        return;
    }
    const auto* tutorial = tutorial_.get();
    const auto* board = itemManager_.get();
    const bool playAllowed = tutorial == nullptr || tutorial->CanPlayButtonBeShowed();
    const bool shopAllowed = tutorial == nullptr || tutorial->CanShopAndBPBeShowed();
    const bool inTutorial = tutorial != nullptr && tutorial->InTutorialAtAll();
    const bool hideTasks = tutorial != nullptr && tutorial->ShouldHideTaskButton();
    bar->UpdateVisuals(IsInMetaScreen(), playAllowed, shopAllowed, !inTutorial, shopAllowed,
                       board != nullptr ? board->GiftsCount() : 0, !hideTasks);
}

void InfoManager::SetPlayButtonVisibility(bool isVisible) {
    if (auto* bar = NavigationBarPresenter.Get()) {
        bar->SetPlayButtonVisibility(isVisible);
    }
}

void InfoManager::ShowGiftHolder() {
    if (auto* bar = NavigationBarPresenter.Get()) {
        bar->SetGiftHolderVisibility(true);
    }
}

void InfoManager::HideGiftHolder() {
    if (auto* bar = NavigationBarPresenter.Get()) {
        bar->SetGiftHolderVisibility(false);
    }
}

// Selling and its undo come with the board's selling: until then nothing can be undone.
bool InfoManager::RevertingSellActive() const {
    return itemManager_ && itemManager_->RevertingSellActive();
}

void InfoManager::ActivateInfoObject(bool /*onoff*/, Board::Item* item) {
    if (lockInfoBar) {
        return;
    }
    target = item;
    const bool reverting = RevertingSellActive();
    std::shared_ptr<Gameplay::Data::ItemData> data;
    if (reverting) {
        data = itemManager_->SoldItemData();
    } else if (item != nullptr) {
        data = item->ItemData();
    }
    const Platform::Engine::ObjectRef<InfoManager> self(this);
    auto content = [self, data, reverting] {
        auto* info = self.Get();
        if (info == nullptr) {
            return;
        }
        if (data) {
            info->SetInfoFromItemData(data);
        } else if (!reverting) {
            info->UpdateInfoTask(true);
        }
    };
    const char* state = data ? InfoPresenter::ItemState : InfoPresenter::TaskState;
    if (infoPresenter_) {
        infoPresenter_->SetActiveInfo(state, std::move(content));
    } else {
        content();
    }
}

void InfoManager::SetInfoFromItemData(const std::shared_ptr<Gameplay::Data::ItemData>& data) {
    if (!data) {
        return;
    }
    auto* bar = itemInfo.Get();
    if (bar != nullptr) {
        bar->GetGameObject().SetActive(true);
    }
    SetActive(taskInfo.Get(), false);
    if (auto* cell = target.Get()) {
        lastInfoSetFrom = cell;
        if (const auto& held = cell->ItemData()) {
            lastWaitTime = held->WaitingSeconds();
        }
    }
    if (bar == nullptr) {
        return;
    }
    if (RevertingSellActive()) {
        bar->LoadRevertSell(data);
    } else {
        bar->LoadItemInfo(data);
    }
}

void InfoManager::UpdateInfoTask(bool updateInfoBox) {
    if (lockInfoBar) {
        return;
    }
    auto* tasks = taskManager_.get();
    auto* bar = itemInfo.Get();
    if (tasks == nullptr || tasks->ActiveTasks().empty()) {
        if (bar != nullptr) {
            bar->GetGameObject().SetActive(false);
        }
        SetActive(taskInfo.Get(), false);
        lastInfoSetFrom = nullptr;
        return;
    }
    if (updateInfoBox) {
        if (bar != nullptr) {
            bar->GetGameObject().SetActive(false);
        }
        SetActive(taskInfo.Get(), true);
        lastInfoSetFrom = nullptr;
    }
    auto* card = taskInfo.Get() != nullptr ? taskInfo->GetComponent<VisualProgression::TaskCard>() : nullptr;
    if (card == nullptr) {
        return;
    }
    const auto visible = tasks->GetInfoBarVisibleTaskData();
    card->LoadTask(visible.empty() ? nullptr : visible.front());
    if (card->Data) {
        tasks->CheckIfTaskComplete(card->Data, true);
    }
}

void InfoManager::Update() {
    auto* cell = target.Get();
    const auto* last = lastInfoSetFrom.Get();
    if (cell == nullptr || last == nullptr) {
        return;
    }
    const auto& held = cell->ItemData();
    const int32_t waiting = held ? held->WaitingSeconds() : 0;
    if (cell->GetTransform().GetSiblingIndex() != last->GetTransform().GetSiblingIndex() ||
        waiting != lastWaitTime) {
        SetInfoFromItemData(held);
    }
}

void InfoManager::LateUpdate() {
    wasPopupsActiveLastFrame = uiController_ && uiController_->IsAnyPopupActive();
}

void InfoManager::SpawnItemIcons(Platform::Engine::Transform& target,
                                 const Gameplay::Data::ItemData& itemData, Board::Item* item,
                                 bool dontDiscover) const {
    using Platform::Ui::Image;
    using Platform::Ui::RectTransform;
    // At once, so a redraw replaces the pictures and the item's own stays the first child.
    for (int i = target.ChildCount() - 1; i >= 0; --i) {
        Platform::Engine::Object::DestroyImmediate(&target.GetChild(i)->GetGameObject());
    }
    const auto catalog = itemSpriteCatalog_ ? itemSpriteCatalog_ : Items::ItemSpriteCatalog::OfGameContext();
    const Platform::Ui::SpritePtr itemSprite =
        catalog != nullptr ? catalog->SpriteForView(itemData.GetId()) : Platform::Ui::SpritePtr();
    const auto& record = itemData.itemDataVariables;
    const auto* board = itemManager_.get();
    const int count = itemData.extraIcons + 1;
    std::vector<RectTransform*> pictures;
    for (int index = 0; index < count; ++index) {
        auto* picture =
            Platform::Engine::GameObject::Create(index == 0 ? kIconName : kExtraIconName, &target);
        auto& rect = picture->AddComponent<RectTransform>();
        auto& image = picture->AddComponent<Image>();
        image.SetSprite(itemSprite);
        // The first picture stands for the item under a pointer (scripts aim at it); the rest let it through.
        image.SetRaycastTarget(index == 0);
        image.SetPreserveAspect(true);
        rect.Stretch();
        pictures.push_back(&rect);
        if (item != nullptr) {
            image.SetColor(Platform::Ui::Color::White());
            if (record && record->webbed && board != nullptr) {
                image.SetColor(board->GetTileWebbedOverlayColor(*item));
                if (const auto overlay = board->GetTileWebbedOverlaySprite(*item); !overlay.empty()) {
                    image.SetSprite(Platform::Ui::Sprite::Create(overlay));
                }
            }
            if (item->locked) {
                image.SetColor(Platform::Ui::Color::Black());
            } else if (record && record->boxed) {
                // One box picture, stretched over the frame, and nothing else.
                const auto& boxes = item->boxSprites;
                image.SetSprite(boxes.empty()
                                    ? Platform::Ui::Sprite::Create(kDefaultBoxSprite)
                                    : boxes[static_cast<std::size_t>(Platform::Random::Shared().Range(
                                          0, static_cast<int>(boxes.size())))]);
                image.SetColor(Platform::Ui::Color::White());
                return;
            } else if (!dontDiscover && itemDiscoveryController_) {
                if (!itemDiscoveryController_->IsItemDiscovered(itemData) && itemData.ReadyToSpawn()) {
                    item->ShowTapEffect();
                }
                itemDiscoveryController_->SetItemDiscovered(itemData);
                if (itemData.Collectable && item->Presenter != nullptr) {
                    item->Presenter->AddShiningEffect(*picture, shiningEffectTemplate.Get());
                }
            }
        } else if (!dontDiscover && itemDiscoveryController_) {
            itemDiscoveryController_->SetItemDiscovered(itemData);
        }
        image.SetEnabled(image.GetSprite() != nullptr);
    }
    const auto layout = IconLayout(count);
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        Place(*pictures[index], layout[index]);
    }
}

Platform::Engine::GameObject& InfoManager::CreateChainButton(
    Platform::Engine::Transform& target, std::shared_ptr<const Gameplay::Data::ItemData> targetData) {
    auto* button = Platform::Engine::GameObject::Create("ChainButton", &target);
    auto& rect = button->AddComponent<Platform::Ui::RectTransform>();
    rect.Stretch();
    auto& hitArea = button->AddComponent<Platform::Ui::Image>();
    hitArea.SetColor(Platform::Ui::Color(1, 1, 1, 0));
    auto& click = button->AddComponent<Platform::Ui::Button>();
    click.OnClick().AddListener([controller = itemsController_, ct = ct_, item = std::move(targetData)] {
        if (controller) {
            Platform::Async::Forget(controller->ShowItemInfoPopup(item, ct));
        }
    });
    return *button;
}

bool InfoManager::NavigationBarCoversBoard() const {
    const auto* bar = NavigationBarPresenter.Get();
    return bar != nullptr && bar->IsCoveringGameBoardArea();
}

Items::ItemInfo* InfoManager::GetItemInfo() const {
    return itemInfo.Get();
}

Platform::Engine::Transform* InfoManager::GetInfoPanelTransform() const {
    return InfoPanelTransform.Get();
}

Platform::Ui::Button* InfoManager::GetSettingsButton() const {
    return SettingsButton.Get();
}

void InfoManager::OnItemDroppedToBackpackButton() {
    Board::Item* dragged = controls_ ? controls_->DraggedItem() : nullptr;
    if (dragged == nullptr || !dragged->ItemData()) {
        return;
    }
    if (const auto* tutorial = tutorial_.get(); tutorial != nullptr && tutorial->InTutorialAtAll()) {
        return;
    }
    const auto& data = dragged->ItemData();
    if (!data->itemDataVariables) {
        data->Init();
    }
    auto& record = *data->itemDataVariables;
    if (record.bubble || !backpackController_) {
        return;
    }
    using SoundType = Gameplay::SoundDefinitions::SoundType;
    if (!backpackController_->TryAddItemToBackpack(data->itemDataVariables)) {
        if (audioController_) {
            audioController_->PlaySound(SoundType::BackpackLoadOrUnloadFail, 1.0F);
        }
        return;
    }
    if (audioController_) {
        audioController_->PlaySound(SoundType::BackpackLoad, 1.0F);
    }
    dragged->SpawningEnded();
    dragged->DestroySelf();
    if (itemManager_) {
        itemManager_->ItemAdded(nullptr, /*ignoreBoardChangeEvent=*/false, /*saveBoard=*/true);
    }
}

void InfoManager::ChangeBgGraphic(int viewId) {
    if (auto* background = Platform::Engine::Object::FindObjectOfType<BackgroundPresenter>(true)) {
        background->SetBackgroundWithIndex(viewId);
    }
}

}  // namespace Tarnwick::Quillmoor::UI
