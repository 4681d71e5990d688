/*
 * Builds the backpack screen's template in code and draws each opened screen from the backpack
 * controller. The template carries one hidden tile and one hidden icon, which every rebuild
 * clones. Init draws the first state, then listens to the buy button and the VIP pass. A purchase,
 * an item taken out or a change of the pass leads back to RebuildBackpack, which discards the
 * clones and reads slots, items and price anew. Work that waits must check that its objects still
 * exist before touching them.
 */
#include "Quillmoor/Backpack/UI/BackpackUIRoot.h"

#include <cmath>
#include <string>
#include <utility>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/Forget.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/GridLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/Backpack/IBackpackController.h"
#include "Quillmoor/Backpack/UI/BackpackTileState.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/SoundDefinitions.h"
#include "Quillmoor/Items/UI/ItemIconPresenter.h"
#include "Quillmoor/Time/UI/DigitalLocalizedTimeSpanFormatter.h"
#include "Quillmoor/Time/UI/LocalizedDeadlinePresenter.h"
#include "Quillmoor/VIP/IVIPController.h"

namespace Tarnwick::Quillmoor::Backpack {

namespace {

using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::TextAnchor;
using Platform::Ui::UiFactory;
using SoundType = Gameplay::SoundDefinitions::SoundType;

constexpr int UiLayer = 5;
constexpr float PanelWidth = 900;
constexpr float PanelHeight = 1240;
// Gaps lie only between neighbours, so there is one fewer than there are columns: four columns
// would need three gaps.
constexpr float GridWidth = BackpackUIRoot::Columns * BackpackUIRoot::TileSize +
                            (BackpackUIRoot::Columns - 1) * BackpackUIRoot::TileSpacing;
constexpr float ViewportHeight = 620;
// Given to both the Localize component and the time formatter of the countdown, so the two work on
// the same term.
constexpr const char* CountdownTerm = "Popups/Shop/EndsIn";
const Color PanelColor(1, 0.98F, 0.94F, 1);
const Color InkColor(0.2F, 0.16F, 0.12F, 1);
const Color BasicTileColor(0.87F, 0.8F, 0.68F, 1);
const Color VipTileColor(0.98F, 0.8F, 0.3F, 1);

// Lays out the tile layer and the icon layer alike. Cell size, spacing, column count and start
// corner must stay equal for both, or the icons would drift off their tiles.
void Grid(Platform::Ui::RectTransform& rect) {
    rect.Stretch();
    auto& layout = rect.GetGameObject().AddComponent<Platform::Ui::GridLayoutGroup>();
    layout.SetCellSize(Vector2(BackpackUIRoot::TileSize, BackpackUIRoot::TileSize));
    layout.SetSpacing(Vector2(BackpackUIRoot::TileSpacing, BackpackUIRoot::TileSpacing));
    layout.SetConstraint(Platform::Ui::GridLayoutGroup::Constraint::FixedColumnCount);
    layout.SetConstraintCount(BackpackUIRoot::Columns);
    layout.SetStartCorner(Platform::Ui::GridLayoutGroup::Corner::UpperLeft);
    layout.SetChildAlignment(TextAnchor::UpperLeft);
}

// The tile made here is only a source for clones and stays inactive; GenerateSlots activates each
// clone and sets its status. Its images take no raycasts, so they never catch a tap.
BackpackTileState& BuildTileTemplate(Transform& parent) {
    auto& tile = UiFactory::CreateRect(parent, "TileTemplate",
                                       Vector2(BackpackUIRoot::TileSize, BackpackUIRoot::TileSize));
    auto& state = tile.GetGameObject().AddComponent<BackpackTileState>();
    auto& basic = UiFactory::CreateImage(tile, "BasicBackground", Vector2(0, 0), BasicTileColor);
    basic.GetRectTransform()->Stretch();
    basic.SetRaycastTarget(false);
    state.BasicBackground = &basic.GetGameObject();
    auto& vip = UiFactory::CreateImage(tile, "VipBackground", Vector2(0, 0), VipTileColor);
    vip.GetRectTransform()->Stretch();
    vip.SetRaycastTarget(false);
    // Child of the VIP background, so it appears and vanishes with it and SetState need not know
    // of it.
    auto& star = UiFactory::CreateImage(vip.GetTransform(), "VipMark", Vector2(48, 48), Color::White(),
                                        Platform::Ui::Sprite::Create("Icons/Sparkle"));
    star.GetRectTransform()->SetAnchoredPosition(Vector2(60, 60));
    star.SetRaycastTarget(false);
    state.VipBackground = &vip.GetGameObject();
    vip.GetGameObject().SetActive(false);
    tile.GetGameObject().SetActive(false);
    return state;
}

// The icon's root is itself the button, so PopulateSlots can find the Button on the same object as
// the presenter and attach the click there.
Items::UI::ItemIconPresenter& BuildIconTemplate(Transform& parent) {
    auto& button = UiFactory::CreateButton(parent, "ItemPresenter", "",
                                           Vector2(BackpackUIRoot::TileSize, BackpackUIRoot::TileSize));
    if (auto* plate = button.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        // Alpha zero lets the tile beneath show through, while the image itself stays on the
        // button.
        plate->SetColor(Color(1, 1, 1, 0));
    }
    auto& presenter = button.GetGameObject().AddComponent<Items::UI::ItemIconPresenter>();
    auto& holder = UiFactory::CreateRect(button.GetTransform(), "IconHolder", Vector2(150, 150));
    presenter.iconHolder = &holder.GetGameObject();
    button.GetGameObject().SetActive(false);
    return presenter;
}

}  // namespace

// Registers the builder once per key; further calls return at once, so calling it again does no
// harm. The builder captures nothing and works only on the root it is given.
void BackpackUIRoot::RegisterTemplate() {
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            // Named after the screen, so its objects read "BackpackUIRoot(Clone)/...".
            root.SetName(std::string(TypeName));
            root.SetLayer(UiLayer);
            root.AddComponent<Platform::Ui::RectTransform>();
            // Added before the parts below are built, because each of them is stored in one of its
            // fields.
            auto& screen = root.AddComponent<BackpackUIRoot>();

            auto& dimmer = UiFactory::CreateImage(root.GetTransform(), "Background", Vector2(1080, 1920),
                                                  Color(0, 0, 0, 0.6F));
            // Takes raycasts across the whole screen, so a tap beside the panel does not reach
            // what lies behind.
            dimmer.SetRaycastTarget(true);
            dimmer.GetRectTransform()->Stretch();
            screen.SetBackground(&dimmer.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());

            auto& panel = UiFactory::CreateImage(root.GetTransform(), "Content",
                                                 Vector2(PanelWidth, PanelHeight), PanelColor);
            // The panel lies over the dimmer and takes raycasts too, so a tap on it does not count
            // as one on the background.
            panel.SetRaycastTarget(true);
            screen.SetContent(&panel.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());
            auto& content = panel.GetGameObject().GetTransform();

            auto& title = UiFactory::CreateLabel(content, "Title", 64, Vector2(PanelWidth - 260, 100),
                                                 Vector2(0, PanelHeight / 2 - 90), InkColor);
            Platform::Localization::Localize::AttachTo(title, std::string(TitleTerm));

            auto& close = UiFactory::CreateButton(content, "CloseButton", "", Vector2(110, 110));
            // Measured from the panel's centre: 900 / 2 - 75 = 375 and 1240 / 2 - 75 = 545. Half
            // the button is 55, so its edges reach 430 and 600, 20 short of the panel's right and
            // top edges.
            close.GetRectTransform()->SetAnchoredPosition(Vector2(PanelWidth / 2 - 75, PanelHeight / 2 - 75));
            if (auto* image = close.GetGameObject().GetComponent<Platform::Ui::Image>()) {
                image->SetSprite(Platform::Ui::Sprite::Create("Icons/Close"));
            }
            screen.CloseButton = &close;

            auto& vipView =
                UiFactory::CreateImage(content, "VipPassView", Vector2(GridWidth, 90), VipTileColor);
            vipView.GetRectTransform()->SetAnchoredPosition(Vector2(0, PanelHeight / 2 - 210));
            vipView.SetRaycastTarget(false);
            UiFactory::CreateLabel(vipView.GetTransform(), "VipLabel", 44, Vector2(200, 80), Vector2(-270, 0),
                                   InkColor)
                .SetText("VIP");
            auto& countdown =
                UiFactory::CreateLabel(vipView.GetTransform(), "ActivityDeadlinePresenter", 40,
                                       Vector2(460, 80), Vector2(130, 0), InkColor, TextAnchor::MiddleRight);
            auto& params =
                countdown.GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
            auto& localize = countdown.GetGameObject().AddComponent<Platform::Localization::Localize>(
                std::string(CountdownTerm));
            // The presenter is wired to the formatter, the localized text and the parameter
            // manager of this same countdown label; only the deadline is missing, and
            // SetVipPassTimerState supplies it.
            auto& deadline = countdown.GetGameObject().AddComponent<Time::UI::LocalizedDeadlinePresenter>();
            auto formatter = std::make_shared<Time::UI::DigitalLocalizedTimeSpanFormatter>();
            formatter->LocalizeTerm = CountdownTerm;
            deadline.TimePresentationBehaviour = formatter;
            deadline.TimeRemainingText = &localize;
            deadline.LocalizationParamsManager = &params;
            screen.ActivityDeadlinePresenter = &deadline;
            screen.VipPassView = &vipView.GetGameObject();
            // Starts hidden; SetVipPassViewState shows it once the pass reports active.
            vipView.GetGameObject().SetActive(false);

            auto& scroll =
                UiFactory::CreateScrollView(content, "ScrollView", Vector2(GridWidth, ViewportHeight));
            // Centred at 20 with a height of 620, the view spans -290 to 330. That leaves 35 below
            // the VIP strip (365 to 455) and 110 above the buy area (-560 to -400), so a change to
            // one of these heights has to keep the others clear.
            scroll.GetComponent<Platform::Ui::RectTransform>()->SetAnchoredPosition(Vector2(0, 20));
            scroll.GetComponent<Platform::Ui::Image>()->SetColor(Color(0, 0, 0, 0));
            scroll.SetHorizontal(false);
            screen.ScrollRect = &scroll;
            // Tiles and icons are two layers under the same scroll content, so they move together.
            auto& slots =
                UiFactory::CreateRect(*scroll.Content(), "Slots", Vector2(GridWidth, ViewportHeight));
            Grid(slots);
            screen.SlotsParent = &slots.GetGameObject();
            // Over the tiles, in the same order, so icon n sits on tile n.
            auto& icons =
                UiFactory::CreateRect(*scroll.Content(), "Icons", Vector2(GridWidth, ViewportHeight));
            Grid(icons);
            screen.IconsParent = &icons.GetGameObject();

            auto& upgrade =
                UiFactory::CreateRect(content, "UpgradeContainer", Vector2(PanelWidth - 100, 160));
            upgrade.SetAnchoredPosition(Vector2(0, -PanelHeight / 2 + 140));
            screen.UpgradeContainer = &upgrade.GetGameObject();
            auto& buy = UiFactory::CreateButton(upgrade, "BuySlotWithCoinsButton", "", Vector2(440, 130));
            if (auto* image = buy.GetGameObject().GetComponent<Platform::Ui::Image>()) {
                image->SetColor(Color(0.45F, 0.75F, 0.4F, 1));
            }
            auto& plus = UiFactory::CreateLabel(buy.GetTransform(), "Plus", 64, Vector2(80, 110),
                                                Vector2(-140, 0), Color::White());
            plus.SetText("+");
            auto& coin =
                UiFactory::CreateImage(buy.GetTransform(), "CoinIcon", Vector2(80, 80), Color::White(),
                                       Platform::Ui::Sprite::Create("Resources/Coins"));
            coin.GetRectTransform()->SetAnchoredPosition(Vector2(-60, 0));
            coin.SetRaycastTarget(false);
            coin.SetPreserveAspect(true);
            auto& price =
                UiFactory::CreateLabel(buy.GetTransform(), "BuySlotWithCoinsText", 56, Vector2(200, 110),
                                       Vector2(80, 0), Color::White(), TextAnchor::MiddleLeft);
            screen.BuySlotWithCoinsText = &price;
            screen.BuySlotWithCoinsButton = &buy;

            // Both templates hang on the panel and not under Slots or Icons, since ClearSlots
            // destroys every child of those two.
            screen.TileTemplate = &BuildTileTemplate(content);
            screen.ItemPresenter = &BuildIconTemplate(content);
        });
}

void BackpackUIRoot::Init() {
    // SetVipPassViewState rebuilds as well, so opening the screen can draw more than once; a
    // rebuild must therefore be repeatable.
    RebuildBackpack();
    if (auto* buy = BuySlotWithCoinsButton.Get()) {
        // A click listener cannot await, so the purchase is started and let go, with the screen's
        // token passed along.
        buy->OnClick().AddListener(
            [this] { Platform::Async::Forget(RunBuySlotFlow(UICancellationToken())); });
    }
    // The pass feeds two separate listeners: its active flag toggles the strip and rebuilds the
    // tiles, while its expiry only moves the countdown. With no pass controller the strip is
    // hidden and nothing is subscribed.
    const auto& vip = UIHandle()->VIPController;
    if (!vip) {
        SetVipPassViewState(false);
        return;
    }
    *vipPassActiveSubscription_ =
        vip->IsVIPPassActive().Subscribe([this](const bool& active) { SetVipPassViewState(active); });
    *vipPassExpirySubscription_ = vip->VIPPassExpiryTime().Subscribe(
        [this](const Tarnwick::Common::Option<Platform::DateTime>& expiry) { SetVipPassTimerState(expiry); });
}

Platform::Async::Task<> BackpackUIRoot::Idle(Platform::Async::CancellationToken ct) {
    return OnCloseOrBackgroundClickAsync(CloseButton.Get(), std::move(ct));
}

// Presses the close button instead of closing by itself, so the back key takes the same path as a
// tap. Without a button nothing happens.
void BackpackUIRoot::HandleAndroidBackButtonPressed() {
    if (auto* close = CloseButton.Get()) {
        close->Press();
    }
}

// Redraws the whole screen from the controller. Clearing comes first because names and positions
// start again at 0. The scroll check has to wait a frame, so it is started last and not awaited.
void BackpackUIRoot::RebuildBackpack() {
    ClearSlots();
    GenerateSlots();
    PopulateSlots();
    SetUpgradeContainerState();
    Platform::Async::Forget(SetScrollView(UICancellationToken()));
}

void BackpackUIRoot::ClearSlots() {
    // Gone at the end of the frame (a tapped icon may still be in its click); hidden and unnamed at once,
    // so the new tiles take the old ones' names.
    for (auto* parent : {SlotsParent.Get(), IconsParent.Get()}) {
        // Either layer may be missing; the other is still cleared.
        if (parent == nullptr) {
            continue;
        }
        auto& transform = parent->GetTransform();
        // Counts down, so the remaining indices stay valid even if a child leaves the list during
        // the loop.
        for (int i = transform.ChildCount() - 1; i >= 0; --i) {
            auto& child = transform.GetChild(i)->GetGameObject();
            child.SetActive(false);
            child.SetName("Cleared");
            Platform::Engine::Object::Destroy(&child);
        }
    }
}

// Makes one tile per slot in the controller's order, so basic slots come before granted ones.
// Without a parent or template it returns early and the content height stays as it was.
void BackpackUIRoot::GenerateSlots() {
    auto* parent = SlotsParent.Get();
    const auto* original = TileTemplate.Get();
    if (parent == nullptr || original == nullptr) {
        return;
    }
    const auto slots = UIHandle()->BackpackController->GetBackpackSlots();
    int index = 0;
    for (const BackpackTileStatus status : slots) {
        auto* tile = Platform::Engine::Object::Instantiate(*original, &parent->GetTransform());
        tile->GetGameObject().SetName("Tile_" + std::to_string(index++));
        // The template is inactive, so its clone has to be switched on.
        tile->GetGameObject().SetActive(true);
        tile->SetState(status);
    }
    // The content grows with the rows, so the scroll view can tell whether it overflows.
    if (auto* scroll = ScrollRect.Get(); scroll != nullptr && scroll->Content() != nullptr) {
        // Rows are rounded up: with 4 columns, 9 slots give (9 + 3) / 4 = 3 rows, which are three
        // tiles and two gaps high. No slots give a height of 0, where the formula alone would
        // yield a negative gap.
        const auto rows = static_cast<float>((static_cast<int>(slots.size()) + Columns - 1) / Columns);
        const float height = rows > 0 ? rows * TileSize + (rows - 1) * TileSpacing : 0.0F;
        scroll->Content()->SetSizeDelta(Vector2(0, height));
    }
}

// The controller leaves free places out, so icons fill the tiles from the first one on: a saved
// list of A, free, B shows A on tile 0 and B on tile 1.
void BackpackUIRoot::PopulateSlots() {
    auto* parent = IconsParent.Get();
    const auto* original = ItemPresenter.Get();
    if (parent == nullptr || original == nullptr) {
        return;
    }
    const auto* board = UIHandle()->ItemManager.get();
    int index = 0;
    for (const auto& record : UIHandle()->BackpackController->GetBackpackItems()) {
        auto* icon = Platform::Engine::Object::Instantiate(*original, &parent->GetTransform());
        icon->GetGameObject().SetName("Icon_" + std::to_string(index++));
        icon->GetGameObject().SetActive(true);
        // Without an item manager the lookup is skipped and null is passed on. The icon object is
        // made all the same, so those after it stay on their tiles.
        const auto definition =
            board != nullptr ? board->SearchDataByString(record->itemDataName.value_or("")) : nullptr;
        icon->LoadItem(definition, false, false);
        if (auto* button = icon->GetComponent<Platform::Ui::Button>()) {
            // Captures the record and not its index, because the controller finds it by identity.
            // The shared pointer also keeps the record alive as long as the listener exists.
            button->OnClick().AddListener([this, record] { RemoveItemFromBackpack(record); });
        }
    }
}

void BackpackUIRoot::SetUpgradeContainerState() {
    auto* container = UpgradeContainer.Get();
    if (container == nullptr) {
        return;
    }
    const auto& backpack = *UIHandle()->BackpackController;
    // Tested before the price is read, so a cost is only asked for while there is a slot left to
    // sell.
    if (backpack.GetAmountOfUnlockableBasicSlots() < 1) {
        container->SetActive(false);
        return;
    }
    container->SetActive(true);
    if (auto* text = BuySlotWithCoinsText.Get()) {
        text->SetText(std::to_string(backpack.GetCurrentSlotCost()));
    }
}

Platform::Async::Task<> BackpackUIRoot::SetScrollView(Platform::Async::CancellationToken ct) {
    // Copied into the coroutine because the screen may be destroyed during the wait. After it, no
    // member is read; the reference gives null if the scroll view is gone.
    const Platform::Engine::ObjectRef<Platform::Ui::ScrollRect> scrollRef = ScrollRect;
    // One frame, so the new tiles are laid out.
    co_await Tarnwick::UI::detail::NextUpdate();
    if (ct.IsCancellationRequested()) {
        co_return;
    }
    auto* scroll = scrollRef.Get();
    if (scroll == nullptr || scroll->Viewport() == nullptr || scroll->Content() == nullptr) {
        co_return;
    }
    // Scrolling is on only when the content is taller than the view: with a view 620 high, content
    // of 620 leaves it off and 621 turns it on.
    scroll->SetEnabled(scroll->Viewport()->GetRect().height < scroll->Content()->GetRect().height);
}

void BackpackUIRoot::SetVipPassViewState(bool isVIPStatusActive) {
    if (auto* view = VipPassView.Get()) {
        view->SetActive(isVIPStatusActive);
    }
    // Slots granted by the pass come and go with it, so the tiles are redrawn on either change,
    // even when the strip itself is missing.
    RebuildBackpack();
}

void BackpackUIRoot::SetVipPassTimerState(const Tarnwick::Common::Option<Platform::DateTime>& expiryTime) {
    auto* presenter = ActivityDeadlinePresenter.Get();
    if (presenter == nullptr) {
        return;
    }
    // The option is walked like a list of at most one entry. Without an expiry the body does not
    // run and the presenter keeps the deadline it had.
    for (const auto& expiry : expiryTime) {
        presenter->SetDeadline(expiry);
    }
}

Platform::Async::Task<> BackpackUIRoot::RunBuySlotFlow(Platform::Async::CancellationToken ct) {
    // Lets the code after the wait find out whether this screen still exists; the raw this pointer
    // could not tell.
    const Platform::Engine::ObjectRef<BackpackUIRoot> self(this);
    // A shared copy keeps the controller alive until the purchase ends, even if the screen and its
    // handle go first.
    const auto backpack = UIHandle()->BackpackController;
    auto buying = backpack->RunBuySlotFlow(ct);
    const bool bought = co_await buying;
    // Both must hold before a member is touched: an abandoned purchase changes nothing to draw,
    // and a destroyed screen must not be rebuilt.
    if (bought && self.Get() != nullptr) {
        RebuildBackpack();
    }
}

// Runs from an icon's click and asks the controller to move the item onto the board; the screen
// changes only after that worked.
void BackpackUIRoot::RemoveItemFromBackpack(const std::shared_ptr<const Board::ItemDataVariables>& target) {
    const auto& handle = *UIHandle();
    // Held: the rebuild destroys the icon whose click called this.
    const auto record = target;
    // On false the item is still stored, so the icons stay as they are and only the failure sound
    // plays, if there is an audio controller.
    if (!handle.BackpackController->TryToRemoveItemFromBackpack(record)) {
        if (handle.AudioController) {
            handle.AudioController->PlaySound(SoundType::BackpackLoadOrUnloadFail, 1.0F);
        }
        return;
    }
    if (handle.AudioController) {
        handle.AudioController->PlaySound(SoundType::BackpackUnload, 1.0F);
    }
    // The following items close the gap: with A, B, C stored, taking out B puts C on tile 1.
    RebuildBackpack();
}

}  // namespace Tarnwick::Quillmoor::Backpack
