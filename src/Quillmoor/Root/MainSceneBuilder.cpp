/*
 * Builds the main screen in code under one canvas and wires its parts to one another by pointer as
 * it goes. Build works roughly from back to front, from the backdrop and board to the effects
 * layer and the popups, because later siblings draw over earlier ones. The helpers for the header,
 * info bar and navigation bar fill fields of the InfoManager that Build passes them, and later
 * steps read some of those fields back. That makes the order of calls matter. At the end the
 * popups are switched off, except for the dialogue box, and the fader goes on top.
 */
#include "Quillmoor/Root/MainSceneBuilder.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Board/AreaGenerator.h"
#include "Quillmoor/Board/BoardSceneBuilder.h"
#include "Quillmoor/Board/BoardsCollectionView.h"
#include "Quillmoor/Board/Controls.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/Conversation/ConversationPresenter.h"
#include "Quillmoor/Conversation/ConversationTemplate.h"
#include "Quillmoor/Conversation/Dialogue.h"
#include "Quillmoor/Conversation/DialogueTemplate.h"
#include "Quillmoor/DailyTasks/DailyTaskViewTemplate.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/UI/InvitesAdvertisementPopupPresenter.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/UI/InvitesRewardsPopupPresenter.h"
#include "Quillmoor/Gameplay/PromptTutorial/LegacyTutorialSceneData.h"
#include "Quillmoor/Gameplay/PromptTutorial/Tutorial.h"
#include "Quillmoor/Gameplay/Survey/UI/SurveyAdvertisementPopupPresenter.h"
#include "Quillmoor/Gameplay/Survey/UI/SurveyRewardPopupPresenter.h"
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/TimeTaskView.h"
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/TimeTaskViewTemplate.h"
#include "Quillmoor/Gameplay/Tasks/TaskManager.h"
#include "Quillmoor/Gameplay/Tasks/UI/DeliveryRequestPopupTemplate.h"
#include "Quillmoor/Gameplay/Tasks/UI/TasksButtonPresenter.h"
#include "Quillmoor/Gifts/GiftHolderPresenter.h"
#include "Quillmoor/Items/ItemInfo.h"
#include "Quillmoor/Items/ItemInfoTemplate.h"
#include "Quillmoor/Items/MergerPresenter.h"
#include "Quillmoor/PlayerInbox/PlayerInboxTemplate.h"
#include "Quillmoor/PlayerResources/OutOfEnergyPopupTemplate.h"
#include "Quillmoor/PlayerResources/ResourceManager.h"
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardManager.h"
#include "Quillmoor/PlayerResources/UI/ResourceIconTemplate.h"
#include "Quillmoor/PlayerResources/UI/SimpleResourcePresenter.h"
#include "Quillmoor/Root/GameContextController.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowElementIdentifier.h"
#include "Quillmoor/Shop/ShopManager.h"
#include "Quillmoor/Shop/UI/ShopButtonPresenter.h"
#include "Quillmoor/Social/UI/FriendsWindowView.h"
#include "Quillmoor/TownMap/HouseUnlockViewTemplate.h"
#include "Quillmoor/UI/BackgroundPresenter.h"
#include "Quillmoor/UI/Badges/BadgeContainerPresenter.h"
#include "Quillmoor/UI/Common/SafeArea/ScreenSafeAreaFitter.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"
#include "Quillmoor/UI/InfoManager.h"
#include "Quillmoor/UI/InfoPresenter.h"
#include "Quillmoor/UI/InfoTaskCardPresenter.h"
#include "Quillmoor/UI/InfoTaskCardTemplate.h"
#include "Quillmoor/UI/MainScreenSafeLayout.h"
#include "Quillmoor/UI/NavigationBarPresenter.h"
#include "Quillmoor/UI/NavigationBarTemplate.h"
#include "Quillmoor/UI/NotificationHandler.h"
#include "Quillmoor/UI/ResourceHeaderTemplate.h"
#include "Quillmoor/UI/SaveFailure/SaveFailureMarker.h"
#include "Quillmoor/Utilities/OverlayBlit.h"
#include "Quillmoor/VisualEffects/EffectSceneBuilder.h"
#include "Quillmoor/VisualEffects/EffectSpawner.h"
#include "Quillmoor/VisualProgression/TaskCompletePopupTemplate.h"
#include "Quillmoor/VisualProgression/TaskPopup.h"
#include "Quillmoor/VisualProgression/TaskPopupTemplate.h"
#include "Quillmoor/VisualProgression/VisualProgressionViewerTemplate.h"

namespace Tarnwick::Quillmoor::Root {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;

// Used both for the button's size and for centring it in the header's right end, so changing it
// here keeps the two in step.
constexpr float SettingsButtonSize = 80;

// Creates a child object of the parent and returns the new component. The object belongs to the
// scene, so callers keep only references or pointers to the component.
template <class T>
T& AddOnOwnObject(const char* name, Transform& parent) {
    return GameObject::Create(name, &parent)->AddComponent<T>();
}

// The resource header along the top of the safe area; its band reaches up under the notch so the band's
// colour meets the screen's edge.
void BuildHeader(Transform& canvasTransform, UI::InfoManager& infoManager) {
    // The header, settings button, save failure marker and inbox button are all children of this
    // object, so whatever the fitter does for a notch moves them together.
    auto* safeArea = GameObject::Create("SafeArea", &canvasTransform);
    safeArea->AddComponent<Platform::Ui::RectTransform>().Stretch();
    safeArea->AddComponent<Tarnwick::Engine::UIUtility::ScreenSafeAreaFitter>();

    auto* header = GameObject::Create("ResourceHeader", &safeArea->GetTransform());
    // Across the whole width, hanging from the top edge.
    header->AddComponent<Platform::Ui::RectTransform>().Set(Vector2(0, 1), Vector2(1, 1), Vector2(0.5F, 1),
                                                            Vector2(0, 0),
                                                            Vector2(0, UI::ResourceHeaderTemplate::Height));
    UI::ResourceHeaderTemplate::Build(*header);
    // At the header's right end, in the room the header leaves beside the gems.
    auto& settings = Platform::Ui::UiFactory::CreateButton(safeArea->GetTransform(), "SettingsButton", "",
                                                           Vector2(SettingsButtonSize, SettingsButtonSize));
    // Anchored to the top right corner with the pivot at the middle of the button's right edge.
    // The x offset splits the spare width evenly: with a RightEndWidth of 120, say, it is -(120 -
    // 80) / 2 = -20, leaving 20 on either side. The y offset of half the header's height centres
    // the button vertically.
    settings.GetRectTransform()->Set(
        Vector2(1, 1), Vector2(1, 1), Vector2(1, 0.5F),
        Vector2(-(UI::ResourceHeaderTemplate::RightEndWidth - SettingsButtonSize) / 2,
                -UI::ResourceHeaderTemplate::Height / 2),
        Vector2(SettingsButtonSize, SettingsButtonSize));
    // The icon is set only if the button's object carries an Image; without one the button still
    // works but shows no icon.
    if (auto* image = settings.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetSprite(Platform::Ui::Sprite::Create("Icons/Settings"));
    }
    infoManager.SettingsButton = &settings;
    // Both offsets start from the header's height, so a taller header pushes the marker and the
    // inbox button down with it. The two stay 120 apart.
    UI::SaveFailureMarker::Build(safeArea->GetTransform(), UI::ResourceHeaderTemplate::Height + 20);
    PlayerInbox::PlayerInboxTemplate::BuildButton(safeArea->GetTransform(),
                                                  UI::ResourceHeaderTemplate::Height + 140);
}

// The panel under the board, left of the gift box, holding the selected item's bar.
void BuildInfoBar(Transform& canvasTransform, UI::InfoManager& infoManager) {
    using Builder = MainSceneBuilder;
    auto& panel = AddOnOwnObject<UI::InfoPresenter>("InfoPresenter", canvasTransform);
    // Anchors and pivot are all at the bottom left, so InfoBarLeft and InfoBarBottom place the
    // panel's lower left corner from the canvas's own corner. The parent is the canvas and not the
    // safe area, which is why the safe layout has to move this panel for a notch.
    panel.GetGameObject().AddComponent<Platform::Ui::RectTransform>().Set(
        Vector2(0, 0), Vector2(0, 0), Vector2(0, 0), Vector2(Builder::InfoBarLeft, Builder::InfoBarBottom),
        Vector2(Builder::InfoBarWidth, Builder::InfoBarHeight));
    // Taken after the RectTransform has been added: Build casts this pointer back to a
    // RectTransform for the safe layout and for the raised dialogue box.
    infoManager.InfoPanelTransform = &panel.GetTransform();
    auto& taskCard = UI::InfoTaskCardTemplate::Build(panel.GetTransform());
    infoManager.taskInfo = &taskCard.GetGameObject();
    // The panel and the InfoManager must point at the same card and the same item bar, as both are
    // given access to them; replacing one means updating both.
    panel.TaskPresenter = &taskCard;
    auto& itemBar = Items::ItemInfoTemplate::Build(panel.GetTransform());
    infoManager.itemInfo = &itemBar;
    panel.ItemPresenter = &itemBar;
    // The main screen fills whichever it needs; both start hidden.
    taskCard.GetGameObject().SetActive(false);
}

// The board screen's badges: three slots above the board's top right corner, right of the info bar first
// (a second and third badge go to its left, over the bar's right end).
UI::Badges::BadgeContainerPresenter& BuildBoardBadges(Transform& boardView) {
    auto& container =
        Platform::Ui::UiFactory::CreateRect(boardView, "BoardBadgeContainer", Vector2(470, 150));
    // Anchored at the board's top right corner with the pivot at the container's own bottom right,
    // so it grows up and to the left from there, 5 in from the edge and 25 above the board.
    container.SetAnchors(Vector2(1, 1), Vector2(1, 1));
    container.SetPivot(Vector2(1, 0));
    container.SetAnchoredPosition(Vector2(-5, 25));
    auto& badges = container.GetGameObject().AddComponent<UI::Badges::BadgeContainerPresenter>();
    // Slots are 150 wide and 160 apart, so their right edges lie at 0, -160 and -320. The third
    // one ends at -470, exactly the container's width; a fourth slot, or a wider one, needs a
    // wider container.
    for (int index = 0; index < 3; ++index) {
        auto& slot = Platform::Ui::UiFactory::CreateRect(container, "BadgeSlot" + std::to_string(index),
                                                         Vector2(150, 150));
        slot.SetAnchors(Vector2(1, 0.5F), Vector2(1, 0.5F));
        slot.SetPivot(Vector2(1, 0.5F));
        slot.SetAnchoredPosition(Vector2(-160.0F * static_cast<float>(index), 0));
        // Slots are added from right to left, so index 0 is the rightmost one.
        badges.badgeSlots.emplace_back(&slot.GetTransform());
    }
    return badges;
}

// The navigation bar along the bottom, driven by the main-screen manager.
void BuildNavigationBar(Transform& canvasTransform, UI::InfoManager& infoManager,
                        UI::NotificationHandler& notifications, Gifts::GiftHolderPresenter* giftHolder) {
    // Takes the gift holder, so Build has to create that first.
    auto& bar = UI::NavigationBarTemplate::Build(canvasTransform, giftHolder);
    infoManager.NavigationBarPresenter = &bar;
    // May be null when the bar has no tasks button; the pointer is passed on as it is, and only
    // the identifier below needs the button to exist.
    notifications.TasksButtonPresenter = bar.TasksButtonPresenter();
    // The scripted flows point at the tasks button by this name.
    if (auto* tasks = bar.TasksButtonPresenter()) {
        tasks->GetGameObject().AddComponent<ScriptedFlow::ScriptedFlowElementIdentifier>().Identifier =
            "TasksButton";
    }
}

}  // namespace

void MainSceneBuilder::Build() {
    GameObject::Create(GameContextController::kMainSceneName);
    auto& canvas = Platform::Ui::UiFactory::CreateCanvas("MainCanvas");
    auto& canvasTransform = canvas.GetTransform();
    // Drawn first, behind everything: locked cells draw their items dark, and the bare screen is black.
    auto& backdrop = Platform::Ui::UiFactory::CreateImage(
        canvasTransform, "Backdrop", Platform::Engine::Vector2(0, 0), Platform::Ui::Color::White(),
        Platform::Ui::Sprite::Create(BackgroundSprites[0]));
    // Created with zero size, since stretching makes it follow the canvas.
    backdrop.GetComponent<Platform::Ui::RectTransform>()->Stretch();
    // It covers the whole screen, so as a raycast target it would catch touches that miss
    // everything in front of it.
    backdrop.SetRaycastTarget(false);
    // The boards pointer may be null, and the steps below that dereference it test it first. The
    // managers are given it as it is.
    const auto board = Board::BoardSceneBuilder::Build(canvasTransform);

    // The older singletons share one object, as they wake before anything reads their instances.
    auto* scripts = GameObject::Create(SceneScriptsName, &canvasTransform);
    auto& itemManager = scripts->AddComponent<Board::ItemManager>();
    itemManager.Boards = board.boards;
    scripts->AddComponent<Board::Controls>().boardsCollectionView = board.boards;
    scripts->AddComponent<Board::AreaGenerator>().boardsCollectionView = board.boards;
    auto& resources = scripts->AddComponent<PlayerResources::ResourceManager>();
    // The task screens' resource icon, copied by the resource manager.
    const auto resourceSprites = UI::SpriteCatalog::Load(
        UI::SpriteCatalogInstaller::ResourcePath(UI::SpriteCatalogInstaller::ResourceSpriteCatalog));
    auto& taskIcon = PlayerResources::ResourceIconTemplate::Build(scripts->GetTransform(), "ResourceTaskIcon",
                                                                  resourceSprites);
    // Serves only as a source for copies, so the original must not show.
    taskIcon.GetGameObject().SetActive(false);
    resources.resourceTaskIconTemplate = &taskIcon.GetGameObject();
    auto& taskManager = scripts->AddComponent<Gameplay::Tasks::TaskManager>();
    // Filled in bit by bit: the header, info bar and navigation bar helpers set its fields, and
    // Build adds the two halves of the screen and the shipments button.
    auto& infoManager = scripts->AddComponent<UI::InfoManager>();
    scripts->AddComponent<Shop::ShopManager>();
    scripts->AddComponent<PlayerResources::PlayerRewardManager>();
    // Disabled until a tutorial plays it; the cells count it as running while it is enabled.
    auto& tutorial = scripts->AddComponent<Gameplay::PromptTutorial::Tutorial>();
    auto& effects = scripts->AddComponent<VisualEffects::EffectSpawner>();
    VisualEffects::EffectSceneBuilder::Build(effects, canvas);

    BuildHeader(canvasTransform, infoManager);
    // Off until a tutorial or a presentation dims the screen.
    AddOnOwnObject<Utilities::OverlayBlit>("OverlayBlit", canvasTransform).SetEnabled(false);
    auto& background = AddOnOwnObject<UI::BackgroundPresenter>("Background", canvasTransform);
    // Keeps the order of BackgroundSprites, so index 0 is the sprite the backdrop already shows.
    for (const char* key : BackgroundSprites) {
        background.Backgrounds.push_back(Platform::Ui::Sprite::Create(key));
    }
    // The presenter works on the backdrop image made at the start and not on one of its own, so it
    // stays behind the board.
    background.BackgroundImage = &backdrop;
    BuildInfoBar(canvasTransform, infoManager);
    // Has to come before the navigation bar and the safe layout's GiftHolder, which both use this
    // pointer; the latter dereferences it.
    itemManager.giftHolder = &Gifts::GiftHolderPresenter::Build(canvasTransform);
    // A notch pushes the header down: the info bar and the board follow it.
    auto& safeLayout = AddOnOwnObject<UI::MainScreenSafeLayout>("SafeLayout", canvasTransform);
    // Depends on BuildInfoBar having run. The cast gives null if the panel's transform is not a
    // RectTransform.
    safeLayout.InfoBar = dynamic_cast<Platform::Ui::RectTransform*>(infoManager.InfoPanelTransform.Get());
    if (board.boards != nullptr) {
        safeLayout.Board = board.boards->GetGameObject().GetComponent<Platform::Ui::RectTransform>();
    }
    safeLayout.HeaderHeight = UI::ResourceHeaderTemplate::Height;
    safeLayout.NavigationBarHeight = UI::NavigationBarTemplate::Height;
    safeLayout.Gap = InfoBarGap;

    // The town half, below the header; the game opens on the board.
    auto* metaView = GameObject::Create(MetaViewName, &canvasTransform);
    // The last inset is the header's height, which keeps the town half clear of the header.
    metaView->AddComponent<Platform::Ui::RectTransform>().Stretch(0, 0, 0,
                                                                  UI::ResourceHeaderTemplate::Height);
    auto& notifications = metaView->AddComponent<UI::NotificationHandler>();
    auto& taskPopup = metaView->AddComponent<VisualProgression::TaskPopup>();
    // Comes before the shipments button, which dereferences the task popup's mapViewParent.
    VisualProgression::TaskPopupTemplate::Build(taskPopup, notifications);
    infoManager.metaView = metaView;
    // Null when there is no board, so users of gridView have to allow for that.
    infoManager.gridView = board.boards != nullptr ? &board.boards->GetGameObject() : nullptr;
    BuildNavigationBar(canvasTransform, infoManager, notifications, itemManager.giftHolder);
    safeLayout.GiftHolder =
        itemManager.giftHolder->GetGameObject().GetComponent<Platform::Ui::RectTransform>();
    metaView->SetActive(false);
    // At this point the canvas holds the board, header, bars, gift holder and town half, but not
    // yet the effects layer or the popups, so the tutorial data cannot refer to those as existing
    // objects.
    Gameplay::PromptTutorial::LegacyTutorialSceneData::Load().ApplyTo(tutorial, canvasTransform);

    // Created between the main screen and the popups, so effects draw over the board and the
    // header but under any popup.
    auto& effectsLayer = Platform::Ui::UiFactory::CreateRect(canvasTransform, EffectsName);
    effectsLayer.Stretch();
    // Set only now, well after EffectSceneBuilder::Build has run, so that call cannot count on
    // this layer.
    effects.EffectsLayer = &effectsLayer;

    // Parent of the popups. The loop further down treats each direct child as a popup, so whatever
    // is put here starts inactive unless it is excepted there.
    auto* popupsObject = GameObject::Create(PopupsName, &canvasTransform);
    popupsObject->AddComponent<Platform::Ui::RectTransform>().Stretch();
    auto& popups = popupsObject->GetTransform();
    PlayerResources::OutOfEnergyPopupTemplate::Build(popups, resourceSprites);
    auto& merger = AddOnOwnObject<Items::MergerPresenter>("MergerPresenter", popups);
    if (board.boards != nullptr) {
        // The badges hang under the board view and not under the popups, so they keep showing when
        // the merger's own object is switched off below.
        merger.BoardBadgeContainerPresenter = &BuildBoardBadges(board.boards->GetTransform());
    }
    DailyTasks::DailyTaskViewTemplate::Build(popups);
    auto& shipments = Gameplay::Tasks::TimeTaskViewTemplate::Build(popups);
    // Needs both the notification handler and the shipments view, and attaches to the town map, so
    // it follows the town half and not the popups.
    const auto shipmentsButton = Gameplay::Tasks::TimeTaskViewTemplate::BuildShipmentsButton(
        *taskPopup.mapViewParent, notifications, shipments);
    taskPopup.timeTaskNotificationPresenter = &shipmentsButton.newNotification;
    infoManager.timeTaskButton = &shipmentsButton.button;
    VisualProgression::VisualProgressionViewerTemplate::Build(popups, taskManager);
    auto& dialogue = Conversation::DialogueTemplate::Build(popups);
    // The raised dialogue box takes the info bar's bottom as its own, so the two line up;
    // raisedWith, set at the end, covers the case where a notch has moved the bar.
    dialogue.raisedBottom = MainSceneBuilder::InfoBarBottom;
    Conversation::ConversationTemplate::Build(popups, Conversation::ConversationPresenter::PopupName,
                                              Conversation::ConversationTemplate::Size::FullScreen);
    Gameplay::Tasks::UI::DeliveryRequestPopupTemplate::Build(popups);
    VisualProgression::TaskCompletePopupTemplate::Build(popups);
    TownMap::HouseUnlockViewTemplate::Build(popups);
    Gameplay::Tasks::TimeTaskViewTemplate::BuildPopups(popups);
    DailyTasks::DailyTaskViewTemplate::BuildRewardsPopup(popups);
    PlayerInbox::PlayerInboxTemplate::BuildPopup(popups);
    Gameplay::IncentivizedInvites::UI::InvitesAdvertisementPopupPresenter::Build(popups);
    Gameplay::IncentivizedInvites::UI::InvitesRewardsPopupPresenter::Build(popups);
    Social::UI::FriendsWindowView::Build(popups);
    // The survey's popups are in the scene though nothing queues them: the survey ships uninstalled.
    Gameplay::Survey::UI::SurveyAdvertisementPopupPresenter::Build(popups);
    Gameplay::Survey::UI::SurveyRewardPopupPresenter::Build(popups);
    // Popups open by activation; one left active would hold the popup queue and the board. The dialogue
    // box hides itself once it has woken.
    for (int index = 0; index < popups.ChildCount(); ++index) {
        // Looks at direct children only and recognises the dialogue box by address, not by name. A
        // popup added after this loop would stay active, so new ones have to be built above it.
        // Switching a child off does not remove it, so the index stays valid.
        if (auto& popup = popups.GetChild(index)->GetGameObject(); &popup != &dialogue.GetGameObject()) {
            popup.SetActive(false);
        }
    }
    // Over every popup; awake, so it hides itself and becomes the scene's fader.
    VisualProgression::VisualProgressionViewerTemplate::BuildFader(popups);
    // Raised, the dialogue box stands where the item bar stands, which a notch moves down.
    dialogue.raisedWith = dynamic_cast<Platform::Ui::RectTransform*>(infoManager.InfoPanelTransform.Get());
}

}  // namespace Tarnwick::Quillmoor::Root
