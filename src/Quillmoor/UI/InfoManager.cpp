#include "Quillmoor/UI/InfoManager.h"

#include <string>

#include "Platform/Async/Forget.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ShineGraphic.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/PromptTutorial/Tutorial.h"
#include "Quillmoor/Gameplay/Tasks/TaskManager.h"
#include "Quillmoor/Items/IItemDiscoveryController.h"
#include "Quillmoor/Items/IItemsController.h"
#include "Quillmoor/Items/ItemInfo.h"
#include "Quillmoor/Items/ItemPresenter.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/UI/BackgroundPresenter.h"
#include "Quillmoor/UI/Common/Tweens/ShineAnimator.h"
#include "Quillmoor/VisualProgression/TaskPopup.h"

namespace Tarnwick::Quillmoor::UI {

InfoManager* InfoManager::instance = nullptr;
Platform::Ui::SpritePtr InfoManager::AdSprite;
Platform::Ui::SpritePtr InfoManager::clockSprite;

namespace {

constexpr const char* kShiningEffectPath = "UI/ShiningEffect";

// A highlight band sweeping across whatever masks it.
void BuildShiningEffect(Platform::Engine::GameObject& root) {
    root.AddComponent<Platform::Ui::RectTransform>().Stretch();
    auto& shine = root.AddComponent<Platform::Ui::ShineGraphic>();
    shine.SetColor(Platform::Ui::Color(1, 1, 1, 0.55F));
    shine.SetRaycastTarget(false);
    root.AddComponent<ShineAnimator>().shineEffect = &shine;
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
    if (instance == this) {
        instance = nullptr;
    }
}

void InfoManager::Setup(std::shared_ptr<Items::IItemDiscoveryController> itemDiscoveryController,
                        std::shared_ptr<Items::IItemsController> itemsController,
                        std::shared_ptr<Platform::Async::CancellationToken> ct) {
    itemDiscoveryController_ = std::move(itemDiscoveryController);
    itemsController_ = std::move(itemsController);
    ct_ = ct ? *ct : Platform::Async::CancellationToken();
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

// Stand-in until the main screen: switches the halves, the tasks and play buttons and the task screen.
void InfoManager::ToggleMetaScreen(bool on) {
    metaScreenOn_ = on;
    if (gridView != nullptr) {
        gridView->SetActive(!on);
    }
    if (metaView != nullptr) {
        metaView->SetActive(on);
    }
    if (auto* tasksButton = navigationTasksButton.Get()) {
        tasksButton->SetActive(!on);
    }
    auto* tutorial = Gameplay::PromptTutorial::Tutorial::instance;
    SetPlayButtonVisibility(on && (tutorial == nullptr || tutorial->CanPlayButtonBeShowed()));
    auto* tasks = Gameplay::Tasks::TaskManager::instance;
    auto* screen = VisualProgression::TaskPopup::instance;
    if (on && screen != nullptr) {
        screen->ToggleMap(tasks == nullptr || !tasks->IsOnVisualTask());
    }
    if (!on && tasks != nullptr) {
        tasks->CheckAllTasks();
    }
    if (screen != nullptr) {
        screen->mapZoomLevel = 0;
    }
}

void InfoManager::SetPlayButtonVisibility(bool isVisible) {
    if (auto* play = navigationPlayButton.Get()) {
        play->SetActive(isVisible);
    }
}

// Stand-in until the main-screen manager owns the bar: every selection shows it here.
void InfoManager::ActivateInfoObject(bool on, Board::Item* item) {
    auto* bar = itemInfo.Get();
    if (bar == nullptr) {
        return;
    }
    if (!on || item == nullptr || item->ItemData() == nullptr) {
        bar->GetGameObject().SetActive(false);
        return;
    }
    bar->GetGameObject().SetActive(true);
    SetInfoFromItem_Internal(*item);
}

void InfoManager::SetInfoFromItem_Internal(Board::Item& item) {
    auto* bar = itemInfo.Get();
    const auto* manager = Board::ItemManager::instance;
    if (bar == nullptr || item.ItemData() == nullptr) {
        return;
    }
    if (manager != nullptr && manager->lastSoldItem == &item && manager->LastSoldItemData != nullptr) {
        bar->LoadRevertSell(manager->LastSoldItemData);
    } else {
        bar->LoadItemInfo(item.ItemData());
    }
}

void InfoManager::ChangeBgGraphic(int index) {
    if (auto* background = Platform::Engine::Object::FindObjectOfType<BackgroundPresenter>(true)) {
        background->SetBackgroundWithIndex(index);
    }
}

namespace {

constexpr const char* kIconName = "Icon";
constexpr const char* kExtraIconName = Items::ItemPresenter::ExtraIconName;
// Extra icons sit beside the first, a fraction of the frame each.
constexpr float kExtraIconScale = 0.45F;

}  // namespace

void InfoManager::SpawnItemIcons(Platform::Engine::Transform& target,
                                 const Gameplay::Data::ItemData& itemData, const Board::Item* cell,
                                 bool dontDiscover) const {
    using Platform::Ui::Image;
    using Platform::Ui::RectTransform;
    // At once: the item's own picture must end up the first child.
    for (int i = target.ChildCount() - 1; i >= 0; --i) {
        Platform::Engine::Object::DestroyImmediate(&target.GetChild(i)->GetGameObject());
    }
    const auto& record = itemData.itemDataVariables;
    const bool boxed = record && record->boxed;
    // A locked cell's item is a black shape and a boxed one hidden: neither has been seen yet.
    if (!dontDiscover && !boxed && !(cell != nullptr && cell->locked) && itemDiscoveryController_) {
        itemDiscoveryController_->SetItemDiscovered(itemData);
    }
    // The item's picture comes from the item sprite catalog; a boxed item shows the box instead.
    const auto catalog = Items::ItemSpriteCatalog::OfGameContext();
    const Platform::Ui::SpritePtr itemSprite =
        catalog != nullptr ? catalog->SpriteForView(itemData.GetId()) : Platform::Ui::SpritePtr();
    Platform::Ui::Color colour = Platform::Ui::Color::White();
    if (cell != nullptr && cell->locked) {
        colour = Platform::Ui::Color::Black();
    } else if (cell != nullptr && record && record->webbed && Board::ItemManager::instance != nullptr) {
        colour = Board::ItemManager::instance->GetTileWebbedOverlayColor(*cell);
    }
    auto* icon = Platform::Engine::GameObject::Create(kIconName, &target);
    icon->AddComponent<RectTransform>().Stretch();
    auto& first = icon->AddComponent<Image>();
    first.SetSprite(boxed ? Platform::Ui::Sprite::Create("Board/Box") : itemSprite);
    first.SetColor(colour);
    first.SetEnabled(first.GetSprite() != nullptr);
    if (boxed) {
        return;
    }
    const auto* frame = target.GetGameObject().GetComponent<RectTransform>();
    const float side = frame != nullptr ? frame->GetRect().width * kExtraIconScale : 0.0F;
    for (int i = 0; i < itemData.extraIcons; ++i) {
        auto* extra = Platform::Engine::GameObject::Create(kExtraIconName, &target);
        auto& rect = extra->AddComponent<RectTransform>();
        rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, side * static_cast<float>(i) * 0.5F,
                                           side);
        rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Bottom, 0, side);
        auto& image = extra->AddComponent<Image>();
        image.SetSprite(itemSprite);
        image.SetColor(colour);
        image.SetRaycastTarget(false);
    }
}

}  // namespace Tarnwick::Quillmoor::UI
