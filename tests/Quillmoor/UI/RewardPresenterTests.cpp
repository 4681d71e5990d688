/*
 * Builds reward, resource and item icon widgets on a live object tree and checks what they leave
 * there: sprite keys, amount texts, child counts, open popups and recorded requests. The popup
 * fixture supplies the container, the root and the popup host, and the sprite catalogue bound into
 * that container turns resource codes into pictures. A test loads data into a presenter, then runs
 * frames or lays out the tree, and then clicks or counts. That order matters: a click needs a
 * placed target, a replaced widget needs a frame to leave its parent, and a popup needs its
 * animation time to open or shut.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../PlayerResources/ResourceTestSupport.h"
#include "Core/PopupTestSupport.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemsController.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/Items/UI/RewardItemPresenter.h"
#include "Quillmoor/PlayerResources/PlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/UI/GenericRewardingPopupPresenter.h"
#include "Quillmoor/PlayerResources/UI/GenericRewardingPopupTemplate.h"
#include "Quillmoor/PlayerResources/UI/ResourceCollectionPresenter.h"
#include "Quillmoor/PlayerResources/UI/ResourceIconTemplate.h"
#include "Quillmoor/PlayerResources/UI/RewardCollectionPresenter.h"
#include "Quillmoor/PlayerResources/UI/RewardPresenter.h"
#include "Quillmoor/PlayerResources/UI/SimpleResourcePresenter.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"

namespace Tarnwick::Quillmoor::UI::Testing {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::LogType;
using Reward = RewardPresenter::Reward;
using Kind = PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum;

// Long enough for the rewarding popup's 0.25 s timelines at 16 ms a frame.
constexpr int AnimationFrames = 20;

// Resource icons by code, the game context's way: bound under the resource catalog's id.
class RewardPresenterTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // Runs after the base SetUp, because the container belongs to that fixture. The catalogue
        // itself is a member initialiser and so exists already. The id is part of the key, so
        // binding a bare SpriteCatalog would not serve a lookup made under the resource id.
        container->Bind<SpriteCatalog>()
            .WithId(SpriteCatalogInstaller::ResourceSpriteCatalog)
            .FromInstance(resources);
    }
    // An image without a sprite gives an empty key instead of dereferencing null, so a missing
    // picture shows up as a failed comparison and not as a crash.
    [[nodiscard]] static std::string KeyOf(const Platform::Ui::Image& image) {
        return image.GetSprite() ? image.GetSprite()->Key() : "";
    }

    // The last argument is the fallback for a code that the map lacks. The keys differ from one
    // another, so comparing a key is enough to tell which entry was picked.
    std::shared_ptr<SpriteCatalog> resources =
        SpriteCatalog::Create({{"SC", Platform::Ui::Sprite::Create("Resources/Coins")},
                               {"HC", Platform::Ui::Sprite::Create("Resources/Gems")},
                               {"RES_BingoBalls", Platform::Ui::Sprite::Create("Resources/BingoBalls")}},
                              Platform::Ui::Sprite::Create("Icons/Unknown"));
};

TEST_F(RewardPresenterTest, ARewardShowsItsIconAndItsAmountOnlyWhenThereIsOne) {
    // The starting picture is not in the catalogue, so a presenter that left the image alone would
    // fail the very first case.
    auto& image =
        Platform::Ui::UiFactory::CreateImage(Root(), "Reward", {100, 100}, Platform::Ui::Color::White(),
                                             Platform::Ui::Sprite::Create("Template/Picture"));
    // The amount sits on its own child object, so it can be hidden while the picture stays
    // visible.
    auto& amount = Platform::Ui::UiFactory::CreateText(image.GetTransform(), "Amount", "");
    auto& presenter = image.GetGameObject().AddComponent<RewardPresenter>();
    presenter.rewardImage = &image;
    presenter.amountText = &amount;
    struct Case {
        Reward reward;
        const char* sprite;
        bool amountShown;
    };
    // An amount of 0 hides the text object, while 3, 4, 5 and 25 show it. Exp has no entry in the
    // catalogue and gets the fallback. None comes straight after Exp, so Icons/Unknown is already
    // on the image when it is presented; keep those two in this order.
    for (const Case& c : {Case{Reward("", 0, Kind::Money), "Resources/Coins", false},
                          Case{Reward("", 25, Kind::Gem), "Resources/Gems", true},
                          Case{Reward("RES_BingoBalls", 3, Kind::Res), "Resources/BingoBalls", true},
                          Case{Reward("", 5, Kind::Exp), "Icons/Unknown", true},
                          Case{Reward("", 4, Kind::None), "Icons/Unknown", true}}) {
        SCOPED_TRACE(c.sprite);
        presenter.PresentReward(c.reward);
        EXPECT_EQ(KeyOf(image), c.sprite) << "a None reward keeps the picture it had";
        EXPECT_EQ(amount.GetGameObject().ActiveSelf(), c.amountShown);
        // The text is written even when it is hidden: the Money case leaves "0" on an inactive
        // object.
        EXPECT_EQ(amount.GetText(), std::to_string(c.reward.ResourceAmount));
    }
}

TEST_F(RewardPresenterTest, ARowLoadedTwiceHoldsOnlyTheLastRewards) {
    auto& row = Platform::Ui::UiFactory::CreateRect(Root(), "Row");
    auto& image = Platform::Ui::UiFactory::CreateImage(row.GetTransform(), "Reward", {100, 100});
    auto& entry = image.GetGameObject().AddComponent<RewardPresenter>();
    entry.rewardImage = &image;
    // The template is switched off so that it does not count as a visible reward. It stays in the
    // row as its first child, which shifts the loaded entries by one.
    image.GetGameObject().SetActive(false);
    auto& collection = row.GetGameObject().AddComponent<RewardCollectionPresenter>();
    collection.Template = &entry;

    const std::vector<Reward> rewards{Reward("", 100, Kind::Money), Reward("", 2, Kind::Gem),
                                      Reward("RES_BingoBalls", 1, Kind::Res)};
    collection.LoadRewards(rewards);
    // Loading the same list again must replace the first three entries. Appending would give six
    // presenters and seven children.
    collection.LoadRewards(rewards);
    // Replaced entries may stay attached until the frame ends, so the children are counted after a
    // frame.
    RunFrame();

    ASSERT_EQ(collection.Presenters().size(), 3U);
    EXPECT_EQ(row.GetTransform().ChildCount(), 4) << "three rewards and the template";
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        // Both the data and the place in the row must follow the input order: reward 0 is at
        // sibling index 1, reward 2 at index 3, and the template keeps index 0.
        EXPECT_EQ(collection.Presenters()[index]->GetReward(), rewards[index]);
        EXPECT_EQ(collection.Presenters()[index]->GetTransform().GetSiblingIndex(),
                  static_cast<int>(index) + 1);
    }
}

class RewardingPopupTest : public RewardPresenterTest {
protected:
    void SetUp() override {
        RewardPresenterTest::SetUp();
        // The popup is registered by name and then filled by its template. The tests show it, look
        // it up and click it through that same name, so a rename has to reach all of those
        // strings.
        PlayerResources::GenericRewardingPopupTemplate::Build(AddPopup("GenericRewardingPopup"));
    }
    // Dereferences the component without a check, so it may be used only after SetUp has built the
    // popup.
    [[nodiscard]] GenericRewardingPopupPresenter& Popup() const {
        return *ui->GetPopup("GenericRewardingPopup").GetComponent<GenericRewardingPopupPresenter>();
    }
};

TEST_F(RewardingPopupTest, ListsTheRewardsAndIgnoresTapsWhileItOpens) {
    // The task is kept because it ends when the popup has gone, not when it has opened. That makes
    // it the proof of closing further down.
    const auto shown = ui->ShowPopupTask(
        "GenericRewardingPopup",
        GenericRewardingPopupPresenter::Payload{{Reward("", 100, Kind::Money), Reward("", 5, Kind::Gem)}});
    LayOut();
    ASSERT_EQ(Popup().RewardCollectionPresenter->Presenters().size(), 2U);

    // Tries both ways out, the button and then a point on the backdrop, before the show animation
    // has had its time.
    ClickPath("Canvas/Popups/GenericRewardingPopup/Content/OkButton");
    Tap({20, 20});
    RunFrame();
    EXPECT_TRUE(ui->IsPopupActive("GenericRewardingPopup")) << "taps during the show animation do nothing";

    // 20 frames of 16 ms make 320 ms, which outlasts the 250 ms timeline. The first run finishes
    // the opening so that the click counts, and the second finishes the hiding.
    RunFrames(AnimationFrames);
    ClickPath("Canvas/Popups/GenericRewardingPopup/Content/OkButton");
    RunFrames(AnimationFrames);
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(ui->IsPopupActive("GenericRewardingPopup"));
}

TEST_F(RewardingPopupTest, TheBackdropAndTheCloseButtonCloseItToo) {
    for (const char* how : {"backdrop", "close"}) {
        SCOPED_TRACE(how);
        // Both passes use the same popup, so the first must close it completely before the second
        // can show it. An empty payload is valid and opens the popup with no rewards.
        const auto shown =
            ui->ShowPopupTask("GenericRewardingPopup", GenericRewardingPopupPresenter::Payload{});
        RunFrames(AnimationFrames);
        if (std::string(how) == "backdrop") {
            Tap({20, 20});
        } else {
            ClickPath("Canvas/Popups/GenericRewardingPopup/Content/CloseButton");
        }
        RunFrames(AnimationFrames);
        EXPECT_TRUE(shown.IsCompleted());
        EXPECT_FALSE(ui->IsPopupActive("GenericRewardingPopup"));
    }
}

TEST_F(RewardPresenterTest, ASimpleWidgetLoadsByIdOrCodeAndReadsTheBalance) {
    auto saves = std::make_shared<PlayerResources::Tests::MemorySaveController>();
    saves->General().SetCoins(75);
    // The balance of 75 reaches the widget through this provider, so it is bound before
    // UpdateAmount asks for it.
    container->Bind<PlayerResources::IPlayerResourceProvider>().FromInstance(
        std::make_shared<PlayerResources::PlayerResourceProvider>(saves));
    auto& widget = PlayerResources::ResourceIconTemplate::Build(Root(), "Coins", resources);

    // Numeric id 2 stands for the code SC. Loading shows the amount it was given, 40, even though
    // the player owns 75; UpdateAmount then replaces it with the balance.
    widget.LoadResource(2, 40);
    EXPECT_EQ(widget.ResourceIdentifier(), "SC");
    EXPECT_EQ(KeyOf(*widget.Icon), "Resources/Coins");
    EXPECT_EQ(widget.Amount->GetText(), "40");
    widget.UpdateAmount();
    EXPECT_EQ(widget.Amount->GetText(), "75");

    widget.LoadResource("HC", 3);
    EXPECT_EQ(KeyOf(*widget.Icon), "Resources/Gems");
    // Free text goes in unchanged, so a label such as a progress count needs no number behind it.
    widget.SetText("3/5");
    EXPECT_EQ(widget.Amount->GetText(), "3/5");
}

TEST_F(RewardPresenterTest, AResourceListMakesOneWidgetAnEntryAndReplacesTheLastList) {
    auto& list = Platform::Ui::UiFactory::CreateRect(Root(), "Prices");
    auto& entry = PlayerResources::ResourceIconTemplate::Build(list.GetTransform(), "Price", resources);
    entry.GetGameObject().SetActive(false);
    auto& collection = list.GetGameObject().AddComponent<ResourceCollectionPresenter>();
    collection.ResourceTemplate = &entry.GetGameObject();
    // Declared before the subscription, whose callback writes to it by reference, so it is
    // destroyed after the subscription.
    std::vector<GameObject*> announced;
    const auto subscription = collection.OnCollectionChanged().Subscribe(
        [&announced](const std::vector<GameObject*>& widgets) { announced = widgets; });

    // The element type picks the overload: LegacyEntry carries numeric ids, CodeEntry carries
    // codes. The announcement arrives during the call, since no frame runs before the size is
    // checked. Entry {3, 3} is second and must come out as HC.
    collection.HandleCollectionChanged(
        std::vector<ResourceCollectionPresenter::LegacyEntry>{{2, 50}, {3, 3}});
    ASSERT_EQ(announced.size(), 2U);
    EXPECT_EQ(announced[1]->GetComponent<SimpleResourcePresenter>()->ResourceIdentifier(), "HC");

    collection.HandleCollectionChanged(
        std::vector<ResourceCollectionPresenter::CodeEntry>{{"RES_BingoBalls", 4}});
    // Lets the two widgets of the old list leave the parent, so that 1 new widget and the template
    // make 2 children.
    RunFrame();
    ASSERT_EQ(collection.Resources().size(), 1U);
    EXPECT_EQ(list.GetTransform().ChildCount(), 2) << "one widget and the template";
    EXPECT_EQ(collection.Resources().at(0)->GetComponent<SimpleResourcePresenter>()->Amount->GetText(), "4");
}

// Records the item screens asked for.
class RecordingItemsController final : public Items::IItemsController {
public:
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Gameplay::Data::ItemData>>
    GetMergeOutputOrDefault(std::string_view /*itemID*/) const override {
        return {};
    }
    void RegisterMergeOutputStrategy(
        std::shared_ptr<Items::IItemMergeOutputStrategyOverride> /*strategy*/) override {}
    void UnregisterMergeOutputStrategy(
        const std::shared_ptr<Items::IItemMergeOutputStrategyOverride>& /*strategy*/) override {}
    Platform::Async::Task<> ShowItemInfoPopup(std::shared_ptr<const Gameplay::Data::IItemData> itemData,
                                              Platform::Async::CancellationToken /*ct*/) override {
        shown.push_back(itemData);
        // Returns a finished task, so a caller that awaits the popup carries on at once.
        return Platform::Async::Task<>::CompletedTask();
    }
    std::vector<std::shared_ptr<const Gameplay::Data::IItemData>> shown;
};

TEST_F(RewardPresenterTest, AnItemIconLoadedByItemOpensTheCataloguesItemAndByIdDoesNothing) {
    auto tool = std::make_shared<Gameplay::Data::ItemData>();
    tool->Identifier = "Tool1";
    tool->SetType("Tool");
    tool->SetLevel(1);
    // Both bindings are made before the presenter is added, so they are there whenever it resolves
    // them.
    container->Bind<Items::IItemSettingsAggregate>().FromInstance(
        std::make_shared<Items::ItemSettingsAggregate>(
            std::vector<std::shared_ptr<Gameplay::Data::ItemData>>{tool}));
    auto items = std::make_shared<RecordingItemsController>();
    container->Bind<Items::IItemsController>().FromInstance(items);
    auto& icon = Platform::Ui::UiFactory::CreateImage(Root(), "Item", {120, 120});
    // The icon needs to be a raycast target with a button, or the simulated clicks would not reach
    // it.
    icon.SetRaycastTarget(true);
    icon.GetGameObject().AddComponent<Platform::Ui::Button>();
    auto& presenter = icon.GetGameObject().AddComponent<RewardItemPresenter>();
    presenter.ItemCatalog = std::make_shared<Items::ItemSpriteCatalog>();
    presenter.ItemCatalog->ItemIDToSpriteAddressMap = {{"Tool1", "Items/Tool1"}};
    presenter.ItemIcon = &icon;
    LayOut();

    presenter.LoadItem("Tool1");
    ClickPath("Canvas/Item");
    EXPECT_EQ(presenter.Model(), nullptr);
    EXPECT_TRUE(items->shown.empty()) << "loaded by id only: a tap does nothing";

    // A copy of the definition, as item lists hold them: the screen gets the catalogue's own.
    Gameplay::Data::ItemData copy;
    // Gives the copy the same data at another address, so the pointer checks below can tell it
    // from the catalogue's tool.
    copy.CopyData(tool.get());
    presenter.LoadItem(&copy);
    // The presenter keeps the pointer it was given and clones nothing, so the caller's item must
    // stay alive while the presenter uses it.
    EXPECT_EQ(presenter.Model(), &copy);
    ClickPath("Canvas/Item");
    // Exactly one request also confirms that the earlier tap, made with only an id loaded, was not
    // recorded late.
    ASSERT_EQ(items->shown.size(), 1U);
    EXPECT_EQ(items->shown.front().get(), tool.get());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::UI::Testing
