/*
 * Drives the item info bar, built from its template, against a test board and reads back its
 * title, description, buttons and action area. Most tests define an item, place it on a cell,
 * alter that cell's record and then call Show, which loads the cell's data into the bar. The
 * action and prices come from a scripted aggregate shared with the bar, so a test can change them
 * between two calls of Show. Later fixtures build on the same set-up to cover taps on the board,
 * the chain screen and adverts. Localization is global state, so it is filled before each test and
 * reset after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/LanguageSource.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Advertisement/AdConfig.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Gameplay/Data/BackpackAttribute.h"
#include "Quillmoor/Gameplay/Data/DuplicatorAttribute.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/UnlimitedEnergyAttribute.h"
#include "Quillmoor/Gameplay/Settings/InfoTextSettings.h"
#include "Quillmoor/Items/DefaultItemMergeOutputStrategy.h"
#include "Quillmoor/Items/ItemInfo.h"
#include "Quillmoor/Items/ItemInfoActionPresenter.h"
#include "Quillmoor/Items/ItemInfoTemplate.h"
#include "Quillmoor/Items/ItemPresenter.h"
#include "Quillmoor/Items/ItemsController.h"
#include "Quillmoor/Items/SelectorPresenter.h"
#include "Quillmoor/Localization/LocalizationAggregate.h"
#include "Quillmoor/PlayerResources/UI/SimpleResourcePresenter.h"
#include "Quillmoor/Shop/ShopManager.h"
#include "Quillmoor/UI/InfoManager.h"
#include "Support/BoardFixture.h"
#include "Support/BoardPointerDriver.h"
#include "Support/NullItemAggregate.h"

namespace Tarnwick::Quillmoor::Items {
namespace {

using Board::SelectedItemActionType;
using Gameplay::Data::ItemData;

// Names and texts for two languages. A placeholder such as {[LEVEL]} is filled from the item
// shown. Some terms the tests expect, such as InfoTexts/ItemInfos/NormalMax, have no row here, so
// those tests compare the term's name and not its text. Hammer reads the same in both languages,
// which means a title test needs the level word to tell them apart.
constexpr const char* kTable =
    "Key,Type,Desc,English [en],German [de]\n"
    "Items/Tool/Tool1/Name,Text,,Hammer,Hammer\n"
    "Items/Tool/Tool2/Name,Text,,Mallet,Holzhammer\n"
    "Items/DustyBox/Name,Text,,Dusty box,Staubige Kiste\n"
    "General/Level,Text,,Level,Stufe\n"
    "General/Sell,Text,,Sell,Verkaufen\n"
    "General/Undo,Text,,Undo,Rückgängig\n"
    "General/Upgrade,Text,,Upgrade,Verbessern\n"
    "General/Open,Text,,Open,Öffnen\n"
    "Items/Workshop/Workshop1/Name,Text,,Master Workshop,Kleiner Werkzeugkasten\n"
    "InfoTexts/ItemInfos/Normal,Text,,Merge two.,Kombiniere zwei.\n"
    "InfoTexts/ItemInfos/CollectableMax,Text,,Collect {[COLLECTABLEAMOUNT]}.,Sammle {[COLLECTABLEAMOUNT]}.\n"
    "InfoTexts/ItemInfos/UnlimitedEnergyMax,Text,,{[UNLIMITEDENERGYSECONDS]} s "
    "free.,{[UNLIMITEDENERGYSECONDS]} s "
    "frei.\n"
    "InfoTexts/ItemInfos/DuplicatorMax,Text,,Copies up to level {[LEVEL]}.,Kopiert bis Stufe {[LEVEL]}.\n"
    "InfoTexts/ItemInfos/RevertTitle,Text,,Sold,Verkauft\n"
    "InfoTexts/ItemInfos/RevertInfo,Text,,Undo the sale.,Verkauf rückgängig.\n";

// Answers the action and the prices a test sets.
class ScriptedItemAggregate final : public Quillmoor::Testing::NullItemAggregate {
public:
    // The item passed in is ignored, so a test can ask for an action that the item's own state
    // would not suggest, such as OpenChest on a generator.
    [[nodiscard]] std::pair<SelectedItemActionType, bool> ResolveActionType(
        const Gameplay::Data::IItemData&) override {
        return {action, false};
    }
    [[nodiscard]] int32_t GetSpeedUpPrice(const Gameplay::Data::IItemData&) const override { return speedUp; }
    [[nodiscard]] int32_t GetBubblePrice(const Gameplay::Data::IItemData&) const override { return bubble; }
    // With None the bar hides its action area, so a test that looks at the area has to set an
    // action before Show.
    SelectedItemActionType action = SelectedItemActionType::None;
    // The two prices differ so that the text on the button tells which one was read: 7 for a skip,
    // 3 for a bubble.
    int32_t speedUp = 7;
    int32_t bubble = 3;
};

class ItemInfoTest : public Platform::Testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        auto table = std::make_shared<Platform::Localization::LanguageSource>();
        // A fatal failure in SetUp also keeps the test body from running, so no test goes on with
        // an unread table.
        ASSERT_TRUE(table->ImportCsv(kTable));
        Platform::Localization::LocalizationManager::AddSource(table);
        Platform::Localization::LocalizationManager::SetCurrentLanguageCode("en");

        // The sell price of 4 is set on Tool1 only. ToolBox1 leaves its price alone and shows 0
        // when it is sold.
        Define("Tool1", "Tool", 1, [](ItemData& d) { d.SellPrice = 4; });
        Define("Tool2", "Tool", 2);
        // A chain of one with a lower-case type and no name row, for the title that has to be made
        // from the type itself.
        Define("Lonely1", "lonely", 1);
        // A chest with a long name, in a chain of two.
        for (const int32_t level : {1, 2}) {
            Define("Workshop" + std::to_string(level), "Workshop", level, [](ItemData& d) {
                d.SetIsChest(true);
                d.OpeningTime = 600;
            });
        }
        Define("ToolBox1", "ToolBox", 1, [](ItemData& d) {
            d.SetIsSpawner(true);
            d.SetItemCount(4);
            // Ten minutes for a refill. A refill that started 570 seconds ago therefore has 30
            // seconds left, the time the action area tests expect.
            d.SetRechargeTime(600);
            d.SetSpawnables({"Tool1"});
        });
        services.itemsController = std::make_shared<ItemsController>(
            std::make_shared<DefaultItemMergeOutputStrategy>(services.itemSettingsAggregate));
        // The manager gets the services only after the items controller has been put into them. A
        // fixture that changes the services later has to call SetupWith again.
        Manager().SetupWith(services);

        auto* panel = Platform::Engine::GameObject::Create("InfoPresenter", &Cell(0).GetTransform().Root());
        // Under the board, as the main scene has it.
        panel->AddComponent<Platform::Ui::RectTransform>().Set({0, 0}, {0, 0}, {0, 0}, {40, 12}, {820, 200});
        info = &ItemInfoTemplate::Build(panel->GetTransform());
        // The price icons come from the shop's scene object.
        auto& shop = Platform::Engine::GameObject::Create("Shop")->AddComponent<Shop::ShopManager>();
        shop.coinSprite = Platform::Ui::Sprite::Create("Resources/Coins");
        shop.gemSprite = Platform::Ui::Sprite::Create("Resources/Gems");
        container->Bind<IItemAggregate>().FromInstance(aggregate);
        container->Bind<Localization::LocalizationAggregate>().FromInstance(localization);
        // The shop component belongs to its game object, so the container must refer to it without
        // taking ownership; an owning pointer would delete it a second time.
        container->Bind<Shop::IShopManager>().FromInstance(
            Platform::Di::NonOwning<Shop::IShopManager>(&shop));
        // The bar gets the same aggregate object the fixture holds, which is why a later change of
        // its action is seen by the next Show. The board manager is lent in the same way as the
        // shop.
        info->Setup(nullptr, *container, nullptr, settings, aggregate, services.itemsController,
                    services.itemSettingsAggregate, localization, nullptr,
                    Platform::Di::NonOwning<Board::IItemManager>(&Manager()));
        // Switched on once Setup has supplied what the bar works with. A hidden bar does not react
        // to its buttons, so tests that click need it active.
        info->GetGameObject().SetActive(true);
    }
    void TearDown() override {
        // The sources and the current language are static and would otherwise carry over: a test
        // that ends in German would leave German for the next one.
        Platform::Localization::LocalizationManager::Reset();
        BoardFixture::TearDown();
    }

    // The item on `index` shown in the bar, as a selection of that cell shows it.
    void Show(int32_t index) {
        Manager().selected = &Cell(index);
        info->LoadItemInfo(Cell(index).ItemData());
    }
    [[nodiscard]] std::string Title() const { return info->titleText->GetText(); }
    // Reads the text as drawn, with its parameters filled in, where Term() on the same component
    // gives only the key.
    [[nodiscard]] std::string Description() const {
        return info->descriptionText->GetGameObject().GetComponent<Platform::Ui::Text>()->GetText();
    }
    [[nodiscard]] ItemInfoActionPresenter& Actions() const { return *info->ItemInfoActionPresenter(); }
    // A missing component counts as not shown. Only the object's own flag is read, so a child can
    // count as shown while its parent is hidden.
    [[nodiscard]] static bool Shown(const Platform::Engine::Component* component) {
        return component != nullptr && component->GetGameObject().ActiveSelf();
    }
    [[nodiscard]] static bool Shown(const Platform::Engine::GameObject* object) {
        return object != nullptr && object->ActiveSelf();
    }

    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    std::shared_ptr<Gameplay::Settings::InfoTextSettings> settings =
        Gameplay::Settings::InfoTextSettings::Load();
    std::shared_ptr<ScriptedItemAggregate> aggregate = std::make_shared<ScriptedItemAggregate>();
    std::shared_ptr<Localization::LocalizationAggregate> localization =
        std::make_shared<Localization::LocalizationAggregate>();
    // Points to a component owned by its game object, so the fixture never deletes it. It is null
    // until SetUp has built the bar.
    ItemInfo* info = nullptr;
};

struct DescriptionCase {
    const char* name;
    // Sets up the item's definition, which is shared by every item of that ID. It may be empty for
    // a plain item.
    std::function<void(ItemData&)> shape;
    // Changes the state of the one placed item, after it has been placed. An empty function leaves
    // the record as Place made it.
    std::function<void(Board::ItemDataVariables&)> record;
    const char* term;
};

class DescriptionTermTest : public ItemInfoTest, public ::testing::WithParamInterface<DescriptionCase> {};

TEST_P(DescriptionTermTest, TheFirstMatchingRowNamesTheTerm) {
    const auto& c = GetParam();
    // Case1 is the only item of its chain and thus also its top, which is why the plain case
    // expects NormalMax and not Normal.
    Define("Case1", "Case", 1, c.shape);
    Place(10, "Case1");
    // Calling an empty std::function throws, so cases without a record change have to be skipped
    // here.
    if (c.record) {
        c.record(RecordAt(10));
    }
    Show(10);
    EXPECT_EQ(info->descriptionText->Term(), c.term);
}

// Closed until a record gives it an opening time: the same chest serves both the closed and the
// running case.
const auto kChest = [](ItemData& d) {
    d.SetIsChest(true);
    d.OpeningTime = 600;
    d.SetItemCount(2);
};
// Ready as placed. The cases turn it into a recharging, spent, webbed or bubbled one through the
// record alone.
const auto kGenerator = [](ItemData& d) {
    d.SetIsSpawner(true);
    d.SetItemCount(3);
    d.SetRechargeTime(600);
};

// Several states can hold at once, and these rows pin down which one wins. A web beats the ready
// generator's text, and a bubble beats both the web and a set refill time. A generator that is
// empty but has no refill running gets no term at all.
INSTANTIATE_TEST_SUITE_P(
    Rows, DescriptionTermTest,
    ::testing::Values(
        DescriptionCase{"Plain", {}, {}, "InfoTexts/ItemInfos/NormalMax"},
        DescriptionCase{"RunningChest", kChest,
                        [](Board::ItemDataVariables& r) { r.opened = Platform::DeviceClock::Get().UtcNow(); },
                        "InfoTexts/ItemInfos/ChestOpeningGems"},
        DescriptionCase{"ClosedChest", kChest, {}, "InfoTexts/ItemInfos/ClosedChest"},
        DescriptionCase{"RechargingGenerator", kGenerator,
                        [](Board::ItemDataVariables& r) {
                            // Zero items with a refill that starts now leaves the full 600 seconds
                            // to wait. No adverts are configured in this fixture, so the gems text
                            // is expected; the advert variant is tested further down.
                            r.itemsRemaining = 0;
                            r.refillTime = Platform::DeviceClock::Get().UtcNow();
                        },
                        "InfoTexts/ItemInfos/SpawnerEmptyGems"},
        DescriptionCase{"WebbedGenerator", kGenerator, [](Board::ItemDataVariables& r) { r.webbed = true; },
                        "InfoTexts/ItemInfos/Webbed"},
        DescriptionCase{"BubbleBeforeWeb", kGenerator,
                        [](Board::ItemDataVariables& r) {
                            // Web, bubble and refill time are set together on purpose, so the
                            // expected term shows the order of the checks and not just one of
                            // them.
                            r.webbed = true;
                            r.bubble = true;
                            r.refillTime = Platform::DeviceClock::Get().UtcNow();
                        },
                        "InfoTexts/ItemInfos/BubbleGeneric"},
        DescriptionCase{"SpentGenerator", kGenerator,
                        [](Board::ItemDataVariables& r) {
                            r.itemsRemaining = 0;
                            // A default DateTime means no refill is running. That is the only
                            // difference from the recharging case, and it turns the term into an
                            // empty one.
                            r.refillTime = Platform::DateTime();
                        },
                        ""},
        DescriptionCase{"ReadyGenerator", kGenerator, {}, "InfoTexts/ItemInfos/SpawnItemsMax"},
        DescriptionCase{"Collectable",
                        [](ItemData& d) { d.Collectable = true; },
                        {},
                        "InfoTexts/ItemInfos/CollectableMax"},
        DescriptionCase{"Backpack",
                        [](ItemData& d) {
                            d.BackpackAttribute = std::make_shared<Gameplay::Data::BackpackAttribute>();
                            d.BackpackAttribute->SetIsEnabled(true);
                        },
                        {},
                        "InfoTexts/ItemInfos/Backpack"},
        DescriptionCase{"UnlimitedEnergyPart",
                        [](ItemData& d) {
                            d.UnlimitedEnergyAttribute =
                                std::make_shared<Gameplay::Data::UnlimitedEnergyAttribute>();
                            // Enabled without any seconds of energy, this item gets the Part text.
                            // Energy3, defined further down with 90 seconds, gets the Max text.
                            d.UnlimitedEnergyAttribute->SetIsEnabled(true);
                        },
                        {},
                        "InfoTexts/ItemInfos/UnlimitedEnergyPart"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemInfoTest, AChainItemBelowTheTopGetsTheNormalTermAndItsText) {
    Place(10, "Tool1");
    Show(10);
    EXPECT_EQ(info->descriptionText->Term(), "InfoTexts/ItemInfos/Normal");
    EXPECT_EQ(Description(), "Merge two.");
}

// The bar is reused for one item after another. An empty term must clear the label, or the second
// item would still read "Merge two.".
TEST_F(ItemInfoTest, AnItemWithoutATermShowsNoLeftoverText) {
    Place(10, "Tool1");
    Show(10);
    ASSERT_EQ(Description(), "Merge two.");
    Place(11, "ToolBox1");
    // No refill time is set, so the generator counts as spent and has no term.
    RecordAt(11).itemsRemaining = 0;
    Show(11);
    EXPECT_EQ(Description(), "");
}

// Each text takes its number from a different place: the seconds of the energy attribute, the
// target level of the duplicator and the item count of the coins. Energy3 also has an item count
// of 25, so a mix-up would read 25 instead of 90.
TEST_F(ItemInfoTest, TheParametersFillTheDescription) {
    Define("Energy3", "Energy", 3, [](ItemData& d) {
        d.SetItemCount(25);
        d.UnlimitedEnergyAttribute = std::make_shared<Gameplay::Data::UnlimitedEnergyAttribute>();
        d.UnlimitedEnergyAttribute->SetIsEnabled(true);
        d.UnlimitedEnergyAttribute->SecondsOfUnlimitedEnergy = 90;
    });
    Define("Duplicator1", "Duplicator", 1, [](ItemData& d) {
        d.DuplicatorAttribute = std::make_shared<Gameplay::Data::DuplicatorAttribute>();
        d.DuplicatorAttribute->SetIsEnabled(true);
        d.DuplicatorAttribute->TargetMaxLevel = 4;
    });
    Define("Coins1", "Coins", 1, [](ItemData& d) {
        d.Collectable = true;
        d.SetItemCount(12);
    });
    Place(10, "Energy3");
    Show(10);
    EXPECT_EQ(Description(), "90 s free.");
    Place(11, "Duplicator1");
    Show(11);
    EXPECT_EQ(Description(), "Copies up to level 4.");
    Place(12, "Coins1");
    Show(12);
    EXPECT_EQ(Description(), "Collect 12.");
}

// Three forms of title: name and level, a name made from the type, and the box in place of the
// item inside it.
TEST_F(ItemInfoTest, TitlesNameTheItemWithItsLevelInALongerChain) {
    Place(10, "Tool1");
    Show(10);
    EXPECT_EQ(Title(), "Hammer Level 1");

    Place(11, "Lonely1");
    Show(11);
    EXPECT_EQ(Title(), "Lonely") << "no name term: the type, first letter up; a chain of one: no level";

    Place(12, "Tool2");
    // The box hides what is in the cell, so neither Mallet nor a level may appear. The cell is
    // updated after the record changes and before the bar reads its data.
    RecordAt(12).boxed = true;
    Cell(12).UpdateData(false);
    Show(12);
    EXPECT_EQ(Title(), "Dusty box");
}

// Show is not called again after the switch: the bar has to follow the language by itself within
// one frame. The name is Hammer in both languages, so the word Stufe is what proves the new title.
TEST_F(ItemInfoTest, ALanguageChangeRetitlesTheBar) {
    Place(10, "Tool1");
    Show(10);
    Platform::Localization::LocalizationManager::SetCurrentLanguageCode("de");
    RunFrames(1);
    EXPECT_EQ(Title(), "Hammer Stufe 1");
    EXPECT_EQ(Description(), "Kombiniere zwei.");
}

// Whether two components' rectangles share any of the canvas.
bool Overlap(const Platform::Engine::Component& a, const Platform::Engine::Component& b) {
    const auto corners = [](const Platform::Engine::Component& c) {
        return c.GetGameObject().GetComponent<Platform::Ui::RectTransform>()->GetWorldCorners();
    };
    const auto one = corners(a);
    const auto two = corners(b);
    return one[0].x < two[2].x && two[0].x < one[2].x && one[0].y < two[2].y && two[0].y < one[2].y;
}

TEST_F(ItemInfoTest, ALongTitleAndTheOpenLabelFitOnOneLineInEitherLanguage) {
    Place(10, "Workshop1");
    // This action puts the word Open, or Öffnen, on the action button, the label measured below.
    aggregate->action = SelectedItemActionType::OpenChest;
    for (const char* language : {"en", "de"}) {
        Platform::Localization::LocalizationManager::SetCurrentLanguageCode(language);
        Show(10);
        RunFrames(1);
        const auto& title = *info->titleText;
        // The level has to be in the title, as in "Master Workshop Level 1"; without it the text
        // would be shorter and the fit would prove little.
        ASSERT_NE(title.GetText().find(" 1"), std::string::npos) << title.GetText();
        EXPECT_EQ(title.Layout().lines.size(), 1U) << language;
        // Half a unit is allowed for rounding in the measured text width.
        EXPECT_LE(title.Layout().contentWidth, title.GetRectTransform()->GetRect().width + 0.5F) << language;
        EXPECT_FALSE(Overlap(title, *info->ItemChainInfoButton)) << language;
        const auto& label = *Actions().ActionButtonText;
        EXPECT_EQ(label.Layout().lines.size(), 1U) << label.GetText();
        // A single line is not enough for the label: it must not have been split inside a word
        // either.
        EXPECT_FALSE(label.Layout().brokeWords) << label.GetText();
        EXPECT_LE(label.Layout().contentWidth, label.GetRectTransform()->GetRect().width + 0.5F)
            << label.GetText();
    }
}

// The box takes the place of the item's own icon, and the chain button goes, but the action area
// stays. Sell is set because without an action the area would be hidden for another reason.
TEST_F(ItemInfoTest, ABoxedItemShowsTheBoxOfItsCellAndNoChainButton) {
    Place(10, "Tool2");
    RecordAt(10).boxed = true;
    Cell(10).UpdateData(false);
    aggregate->action = SelectedItemActionType::Sell;
    Show(10);
    ASSERT_NE(info->ItemIcon->GetSprite(), nullptr);
    EXPECT_EQ(info->ItemIcon->GetSprite()->Name(), "Board/Box");
    EXPECT_FALSE(Shown(info->ItemChainInfoButton.Get()));
    EXPECT_TRUE(Shown(&Actions()));
}

// Sell is scripted here too, so the area would normally show. That it does not, and holds no
// action, is due to the backpack alone.
TEST_F(ItemInfoTest, ABackpackHidesTheChainButtonAndTheActionArea) {
    Define("backpack1", "backpack", 1, [](ItemData& d) {
        d.BackpackAttribute = std::make_shared<Gameplay::Data::BackpackAttribute>();
        d.BackpackAttribute->SetIsEnabled(true);
    });
    Place(10, "backpack1");
    aggregate->action = SelectedItemActionType::Sell;
    Show(10);
    EXPECT_FALSE(Shown(info->ItemChainInfoButton.Get()));
    EXPECT_FALSE(Shown(&Actions()));
    EXPECT_FALSE(Actions().Action().HasValue()) << "no action is set on a hidden area";
}

// What the action area should look like for one action. An empty text means that its text object
// must be hidden, not that it shows an empty string.
struct ActionCase {
    const char* name;
    SelectedItemActionType action;
    bool titleIcon;
    const char* titleText;
    bool buttonIcon;
    const char* buttonText;
    bool button;
};

class ActionAreaTest : public ItemInfoTest, public ::testing::WithParamInterface<ActionCase> {};

// The same empty generator is used for each action, so the differences come from the action alone.
// The remaining time is the recharge time less the time passed: 600 - 570 = 30, shown as 30s.
TEST_P(ActionAreaTest, EachActionShowsItsHeaderAndButton) {
    const auto& c = GetParam();
    Place(10, "ToolBox1");
    RecordAt(10).itemsRemaining = 0;
    RecordAt(10).refillTime = Now() - Platform::TimeSpan::FromSeconds(570);  // 30 s to go
    aggregate->action = c.action;
    Show(10);
    auto& actions = Actions();
    ASSERT_TRUE(Shown(&actions));
    EXPECT_EQ(Shown(actions.ActionTitleIcon.Get()), c.titleIcon);
    EXPECT_EQ(Shown(actions.ActionTitleText.Get()), std::string(c.titleText) != "");
    if (std::string(c.titleText) != "") {
        EXPECT_EQ(actions.ActionTitleText->GetText(), c.titleText);
    }
    // The header is shown as soon as it has an icon or a text, and hidden when it has neither, as
    // for RevertSell.
    EXPECT_EQ(Shown(actions.ActionTitle.Get()), c.titleIcon || std::string(c.titleText) != "");
    EXPECT_EQ(Shown(actions.ActionButtonIcon.Get()), c.buttonIcon);
    EXPECT_EQ(Shown(actions.ActionButtonText.Get()), std::string(c.buttonText) != "");
    if (std::string(c.buttonText) != "") {
        EXPECT_EQ(actions.ActionButtonText->GetText(), c.buttonText);
    }
    EXPECT_EQ(Shown(actions.ActionButton.Get()), c.button);
}

// Values follow from ToolBox1 and the scripted prices. It has no sell price, hence 0, and no
// opening time, hence 0s for OpenChest. The advert actions have an icon on the button but no
// price, and Upgrade hides the button altogether.
INSTANTIATE_TEST_SUITE_P(
    Actions, ActionAreaTest,
    ::testing::Values(
        ActionCase{"Sell", SelectedItemActionType::Sell, false, "Sell", true, "0", true},
        ActionCase{"RevertSell", SelectedItemActionType::RevertSell, false, "", false, "Undo", true},
        ActionCase{"PopBubble", SelectedItemActionType::PopBubble, false, "30s", true, "3", true},
        ActionCase{"PopBubbleWithAd", SelectedItemActionType::PopBubbleWithAd, false, "30s", true, "", true},
        ActionCase{"OpenChest", SelectedItemActionType::OpenChest, true, "0s", false, "Open", true},
        ActionCase{"SkipWithAd", SelectedItemActionType::SkipWithAd, false, "30s", true, "", true},
        ActionCase{"SkipWithHc", SelectedItemActionType::SkipWithHc, false, "30s", true, "7", true},
        ActionCase{"Upgrade", SelectedItemActionType::Upgrade, false, "Upgrade", false, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemInfoTest, SellShowsTheItemsSellPrice) {
    Place(10, "Tool1");
    aggregate->action = SelectedItemActionType::Sell;
    Show(10);
    EXPECT_EQ(Actions().ActionButtonText->GetText(), "4");
    EXPECT_EQ(Actions().ActionTitleText->GetText(), "Sell");
}

// The area is first made visible, so the last check proves that it gets hidden and not merely that
// it was never shown.
TEST_F(ItemInfoTest, NoActionHidesTheWholeArea) {
    Place(10, "Tool1");
    aggregate->action = SelectedItemActionType::Sell;
    Show(10);
    ASSERT_TRUE(Shown(&Actions()));
    aggregate->action = SelectedItemActionType::None;
    Show(10);
    EXPECT_FALSE(Shown(&Actions()));
}

TEST_F(ItemInfoTest, TheUndoOfASaleHasItsOwnTitleAndText) {
    Place(10, "Tool1");
    Show(10);
    // The scripted action is still None here. RevertSell therefore comes from this call and not
    // from the aggregate.
    info->LoadRevertSell(Cell(10).ItemData());
    EXPECT_EQ(Title(), "Sold");
    EXPECT_EQ(Description(), "Undo the sale.");
    // An unset action is read as None and so fails the comparison.
    EXPECT_EQ(Actions().Action().GetOrElse(SelectedItemActionType::None), SelectedItemActionType::RevertSell);
}

TEST_F(ItemInfoTest, ACancelledUpgradeTutorialPutsEverythingBack) {
    Place(10, "Tool1");
    Show(10);
    // Counted after Show, so tweens that were already running are not taken for the tutorial's
    // own.
    const int before = Platform::Tween::Tweens::TotalPlayingTweens();
    Platform::Async::CancellationTokenSource cancel;
    auto tutorial = info->ShowCreatorMaterialUpgradeTutorial(cancel.Token());
    RunFrames(3);
    // These checks make sure the tutorial has really changed something; without them the checks
    // after the cancel could pass on a bar that was never touched.
    ASSERT_TRUE(Shown(info->ActionButtonTutorialPointer.Get()));
    ASSERT_FALSE(info->ItemChainInfoButton->Enabled());
    ASSERT_GT(Platform::Tween::Tweens::TotalPlayingTweens(), before);

    cancel.Cancel();
    RunFrames(1);
    // Only completion is asked for, so the task may end as cancelled or as successful.
    EXPECT_TRUE(tutorial.IsCompleted());
    EXPECT_FALSE(Shown(info->ActionButtonTutorialPointer.Get()));
    EXPECT_TRUE(info->ItemChainInfoButton->Enabled());
    EXPECT_EQ(Platform::Tween::Tweens::TotalPlayingTweens(), before) << "the pointer's loop is gone";
}

TEST_F(ItemInfoTest, AClickEndsTheUpgradeTutorialTheSameWay) {
    Place(10, "Tool1");
    Show(10);
    // An empty token cannot be cancelled, so the click is the only thing in this test that ends
    // the tutorial.
    auto tutorial = info->ShowCreatorMaterialUpgradeTutorial({});
    RunFrames(2);
    // Raises the button's event directly, without a pointer, so the button's place on the screen
    // does not matter.
    info->creatorCurrencyUpgradeButton->OnClick().Invoke();
    RunFrames(1);
    EXPECT_TRUE(tutorial.IsCompleted());
    EXPECT_FALSE(Shown(info->ActionButtonTutorialPointer.Get()));
    EXPECT_TRUE(info->ItemChainInfoButton->Enabled());
}

TEST_F(ItemInfoTest, TheHeaderOfCreatorMaterialStaysHiddenWhileUpgradingIsLocked) {
    Place(10, "Tool1");
    Show(10);
    EXPECT_FALSE(Shown(info->creatorCurrencyResourcePresenter.Get()));
    EXPECT_FALSE(Shown(info->creatorCurrencyUpgradeButton.Get()));
}

// The frame belongs to the board manager and not to the bar, so the test selects through
// SelectItem, which places the frame; Show would not. A cell 100 units wide should give a frame of
// 110.
TEST_F(ItemInfoTest, TheSelectionFrameIsTheCellGrownByTenAndFourUnitsLower) {
    auto& frame = *Manager().SelectorPresenter();
    Place(10, "Tool1");
    Manager().SelectItem(&Cell(10));
    const auto cell = Cell(10).GetComponent<Platform::Ui::RectTransform>()->GetRect();
    const auto rect = frame.UIRect()->GetRect();
    EXPECT_FLOAT_EQ(rect.width, cell.width + 10);
    EXPECT_FLOAT_EQ(rect.height, cell.height + 10);
    // Positions are compared with a small tolerance, since they come out of transform arithmetic
    // in floats.
    EXPECT_NEAR(frame.GetTransform().Position().y, Cell(10).GetTransform().Position().y - 4, 1e-3);
    EXPECT_TRUE(frame.GetGameObject().ActiveSelf());
    Manager().Deselect();
    EXPECT_FALSE(frame.GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Items

namespace Tarnwick::Quillmoor::Items {
namespace {

// Stands in for the controller that opens the chain screen and only notes which item was asked
// for. A null item is noted as an empty ID, so it would show up as a wrong entry and not crash the
// test.
class RecordingItemsController final : public IItemsController {
public:
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const ItemData>> GetMergeOutputOrDefault(
        std::string_view /*itemID*/) const override {
        return {};
    }
    void RegisterMergeOutputStrategy(
        std::shared_ptr<IItemMergeOutputStrategyOverride> /*strategy*/) override {}
    void UnregisterMergeOutputStrategy(
        const std::shared_ptr<IItemMergeOutputStrategyOverride>& /*strategy*/) override {}
    Platform::Async::Task<> ShowItemInfoPopup(std::shared_ptr<const Gameplay::Data::IItemData> itemData,
                                              Platform::Async::CancellationToken /*ct*/) override {
        shown.push_back(itemData != nullptr ? itemData->ID() : std::string());
        // Already complete, so a caller that waits for the popup can go on at once.
        return Platform::Async::Task<>::CompletedTask();
    }
    std::vector<std::string> shown;
};

TEST_F(ItemInfoTest, TheChainButtonOpensTheChainScreenOfTheItemShown) {
    auto screens = std::make_shared<RecordingItemsController>();
    // Runs Setup a second time to swap in the recorder. One click must add exactly one entry,
    // which also shows that the repeated call does not leave the button with a doubled listener.
    info->Setup(nullptr, *container, nullptr, settings, aggregate, screens, services.itemSettingsAggregate,
                localization, nullptr, Platform::Di::NonOwning<Board::IItemManager>(&Manager()));
    Place(10, "Tool2");
    Show(10);
    info->ItemChainInfoButton->OnClick().Invoke();
    EXPECT_EQ(screens->shown, std::vector<std::string>{"Tool2"});

    // The event is raised again on the hidden bar. A listener that was still attached would add a
    // second entry.
    info->GetGameObject().SetActive(false);
    info->ItemChainInfoButton->OnClick().Invoke();
    EXPECT_EQ(screens->shown.size(), 1U) << "a hidden bar listens to nothing";
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Items

namespace Tarnwick::Quillmoor::Items {
namespace {

// Uses pointer taps on the board where the other tests call Show, so the path from tap to
// selection to bar is covered.
class InfoBarSelectionTest : public ItemInfoTest {
protected:
    void SetUp() override {
        ItemInfoTest::SetUp();
        // Selecting reaches the bar through this shared instance, which therefore has to point to
        // the bar of the current test.
        UI::InfoManager::instance->itemInfo = info;
        // Hidden at the start, so a visible bar after a tap is the work of the selection.
        info->GetGameObject().SetActive(false);
    }
    // The driver gets the fixture's frame step, so the board can run frames while a tap is being
    // played.
    Platform::Testing::BoardPointerDriver pointer{[this] { RunFrame(); }};
};

TEST_F(InfoBarSelectionTest, SelectingShowsTheBarAndClearingTheSelectionHidesIt) {
    Place(10, "Tool1");
    pointer.Tap(pointer.CentreOf(Cell(10)));
    ASSERT_EQ(Manager().selected, &Cell(10));
    EXPECT_TRUE(info->GetGameObject().ActiveSelf());
    EXPECT_EQ(Title(), "Hammer Level 1");

    pointer.Tap(pointer.CentreOf(Cell(11)));  // an empty cell
    EXPECT_EQ(Manager().selected, nullptr);
    EXPECT_FALSE(info->GetGameObject().ActiveSelf());
}

// The chain button lies outside the board's cells, and a tap on an empty cell clears the
// selection. A tap on the bar must not do the same, or its buttons would lose the item they act
// on.
TEST_F(InfoBarSelectionTest, ATapOnTheBarKeepsTheSelectionForItsButtons) {
    Place(10, "Tool1");
    pointer.Tap(pointer.CentreOf(Cell(10)));
    ASSERT_TRUE(info->GetGameObject().ActiveSelf());

    pointer.Tap(pointer.CentreOf(*info->ItemChainInfoButton));
    EXPECT_EQ(Manager().selected, &Cell(10));
    EXPECT_TRUE(info->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Items

namespace Tarnwick::Quillmoor::Items {
namespace {

// Gives one answer for whatever placement is asked about. Showing an advert completes at once and
// never calls the reward callback, so no test can earn a reward through it.
class LoadedAds final : public Advertisement::IAdvertisementController {
public:
    void PreloadAllRewardedAds() override {}
    void Initialize() override {}
    [[nodiscard]] bool IsRewardedAdLoaded(std::string_view /*placement*/) const override { return loaded; }
    [[nodiscard]] Platform::Async::Task<> ShowRewardedAd(std::string /*placement*/,
                                                         Platform::Async::CancellationToken /*ct*/,
                                                         std::function<void()> /*onUserRewarded*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    // May be changed while a test runs; the next Show picks up the new value.
    bool loaded = true;
};

// The generator refill advert of the configuration, with a five-minute cooldown.
class AdvertTermTest : public ItemInfoTest {
protected:
    void SetUp() override {
        ItemInfoTest::SetUp();
        auto limit = std::make_shared<Advertisement::AdLimitConfigAttribute>();
        limit->SetIsEnabled(true);
        limit->SetCooldownDurationSeconds(300);
        auto row = std::make_shared<Advertisement::AdConfig>();
        row->SetIdentifier("adconfig:spawnerrefill");
        row->SetIsEnabled(true);
        row->SetPlacementName("rewardedVideoSpawnerRefill");
        row->SetLimit(limit);
        services.adConfigs = {row};
        services.advertisementController = ads;
        // The base SetUp has already handed the services over once, before the advert row and
        // controller were in them, so they have to be handed over again.
        Manager().SetupWith(services);
        Define("Chest1", "Chest", 1, [](ItemData& d) {
            d.SetIsChest(true);
            d.OpeningTime = 600;
            d.SetItemCount(2);
        });
    }
    // Kept by the fixture as well as in the services, so a test can switch availability after
    // SetUp.
    std::shared_ptr<LoadedAds> ads = std::make_shared<LoadedAds>();
};

// The same waiting generator is shown twice and only the availability of an advert changes, so the
// move from the advert text to the gems text has a single cause.
TEST_F(AdvertTermTest, AWaitingGeneratorOffersTheAdvertWhileOneIsThereAndAChestNever) {
    Place(10, "ToolBox1");
    RecordAt(10).itemsRemaining = 0;
    RecordAt(10).refillTime = Now();
    Show(10);
    EXPECT_EQ(info->descriptionText->Term(), "InfoTexts/ItemInfos/SpawnerEmptyAd");

    ads->loaded = false;
    Show(10);
    EXPECT_EQ(info->descriptionText->Term(), "InfoTexts/ItemInfos/SpawnerEmptyGems");

    // Made available again before the chest is shown; otherwise the gems text could be put down to
    // a missing advert and not to the chest.
    ads->loaded = true;
    Place(11, "Chest1");
    RecordAt(11).opened = Now();
    Show(11);
    EXPECT_EQ(info->descriptionText->Term(), "InfoTexts/ItemInfos/ChestOpeningGems");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Items
