/*
 * Runs the shop's popups on the screen framework and checks what they show and how they answer. A
 * test puts the data into a handle, passes it to Show, reads labels and images by path, then
 * clicks, taps or presses back and runs frames until the handle's tasks finish. OnResult carries
 * the player's choice and OnComplete the end of the popup, so loops wait for OnComplete before
 * they open the next popup under the same paths. The collect popup is also judged by timing and by
 * recorded sounds and haptics. A few tests call the row, rounding and counter code without a
 * popup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Time.h"
#include "Platform/Localization/LanguageSource.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/PlayerResources/UI/ResourceCollectionPresenter.h"
#include "Quillmoor/PlayerResources/UI/SimpleResourcePresenter.h"
#include "Quillmoor/Root/RootContext.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Shop/UI/AnimatedCollectingResourcePresenter.h"
#include "Quillmoor/Shop/UI/OutOfResourcesUIRoot.h"
#include "Quillmoor/Shop/UI/ShopAdFailedUIRoot.h"
#include "Quillmoor/Shop/UI/ShopCollectPurchaseUIRoot.h"
#include "Quillmoor/Shop/UI/ShopPurchaseCreatorUIRoot.h"
#include "Quillmoor/Shop/UI/ShopPurchaseFailedUIRoot.h"
#include "Quillmoor/Shop/UI/ShopPurchaseUIRoot.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonController.h"
#include "Quillmoor/UI/Core/UIRootController.h"
#include "Support/RecordingHaptics.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

// The real screen framework headless, the shop's popup templates, English terms and sprite catalogs in a
// game context of the test's own.
class ShopPopupTest : public Quillmoor::Testing::ScreenFixture {
protected:
    // The base set-up comes first, and terms, templates, sprites and container must all be ready
    // before a test shows a popup. Localization is reset before the terms are added, so that those
    // of an earlier test cannot answer.
    void SetUp() override {
        ScreenFixture::SetUp();
        Platform::Localization::LocalizationManager::Reset();
        // Some tests pass keys that are not listed here, such as Items/Tool/Tool2/Name, and those
        // tests do not check the header text.
        terms_->ImportCsv(
            "Key,Type,Desc,English [en]\n"
            "IAP/Errors/UserCancelled,Text,,The purchase was cancelled.\n"
            "Popups/Shop/Items/Coins100,Text,,Handful of Coins\n"
            "Popups/OutOfResource/OutOfEnergy,Text,,Out of energy\n"
            "Popups/OutOfResource/OutOfGold,Text,,Not enough coins\n"
            "Popups/OutOfResource/OutOfGems,Text,,Not enough gems\n"
            "Popups/OutOfResource/YouNeedMoreEnergy,Text,,You need more energy for that.\n"
            "Popups/OutOfResource/YouNeedMoreGold,Text,,You need more coins for that.\n"
            "Popups/OutOfResource/YouNeedMoreGems,Text,,You need more gems for that.\n");
        Platform::Localization::LocalizationManager::AddSource(terms_);
        ShopPurchaseFailedUIRoot::RegisterTemplate();
        ShopAdFailedUIRoot::RegisterTemplate();
        ShopPurchaseUIRoot::RegisterTemplate();
        OutOfResourcesUIRoot::RegisterTemplate();
        ShopPurchaseCreatorUIRoot::RegisterTemplate();
        ShopCollectPurchaseUIRoot::RegisterTemplate();
        Items::ItemSpriteCatalog::RegisterSpriteAssets();

        auto container = Platform::Di::Container::Create();
        shopSprites = UI::SpriteCatalog::Create({{"Coins100", Platform::Ui::Sprite::Create("Shop/Coins100")}},
                                                Platform::Ui::Sprite::Create("Icons/Shop"));
        // Keyed by currency code, so a unit priced in HC gets the sprite Resources/Gems on its buy
        // button.
        resourceSprites =
            UI::SpriteCatalog::Create({{"HC", Platform::Ui::Sprite::Create("Resources/Gems")},
                                       {"SC", Platform::Ui::Sprite::Create("Resources/Coins")}});
        itemSprites = std::make_shared<Items::ItemSpriteCatalog>();
        // The address loses its leading folder on the way to the sprite:
        // ItemSprites/Items/Hammer_2 is later seen under the key Items/Hammer_2.
        itemSprites->ItemIDToSpriteAddressMap = {{"Tool2", "ItemSprites/Items/Hammer_2"},
                                                 {"Gen1", "ItemSprites/Items/Toolbox_1"}};
        // Two catalogs of the same type are bound, so the id alone tells the shop's from the
        // resources' one.
        container->Bind<UI::SpriteCatalog>()
            .WithId(std::string(UI::SpriteCatalogInstaller::ShopSpriteCatalog))
            .FromInstance(shopSprites);
        container->Bind<UI::SpriteCatalog>()
            .WithId(std::string(UI::SpriteCatalogInstaller::ResourceSpriteCatalog))
            .FromInstance(resourceSprites);
        container->Bind<Items::ItemSpriteCatalog>()
            .WithId(std::string(UI::SpriteCatalogInstaller::ItemSpriteCatalog))
            .FromInstance(itemSprites);
        // The handles carry no catalogs, so the filled container has to be the root one before a
        // popup is shown.
        Root::RootContext::SetContainer(container);
    }

    // The screens are torn down first, while their terms are still registered, and the source goes
    // after them.
    void TearDown() override {
        ScreenFixture::TearDown();
        Platform::Localization::LocalizationManager::RemoveSource(terms_);
    }

    void PressBack() { backButton->HandleAndroidBackButtonPressed(); }
    // The point has to lie outside the popup's content, or the tap would not count as one on the
    // background.
    void TapBackground() { Tap(Platform::Engine::Vector2(40, 40)); }

    // The path must name a live object that carries a T. The result is a reference into the open
    // popup, so it has to be fetched anew for each popup shown.
    template <class T>
    static T& Find(const std::string& path) {
        auto* object = Platform::Ui::UiPath::Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<T>();
    }

    std::shared_ptr<UI::SpriteCatalog> shopSprites;
    std::shared_ptr<UI::SpriteCatalog> resourceSprites;
    std::shared_ptr<Items::ItemSpriteCatalog> itemSprites;

private:
    // Kept as a member because TearDown has to remove the same source that SetUp added. gtest
    // builds a new fixture for each test, so the import starts from an empty source.
    std::shared_ptr<Platform::Localization::LanguageSource> terms_ =
        std::make_shared<Platform::Localization::LanguageSource>();
};

// The (Clone) suffix marks an instance made from the prefab, and the trailing slash lets a child's
// name be appended directly.
constexpr const char* Failed = "ShopPurchaseFailedUIRoot.prefab(Clone)/Content/";
constexpr const char* AdFailed = "ShopAdFailedUIRoot.prefab(Clone)/Content/";
constexpr const char* Confirm = "ShopPurchaseUIRoot.prefab(Clone)/Content/";

// Each way out gets a popup of its own, since a dismissed one is finished and cannot be tried
// again.
TEST_F(ShopPopupTest, AFailureMessageShowsItsTermAndGoesByEveryDismissal) {
    const struct {
        const char* name;
        // ASSERT_TRUE needs a function that returns void, and on failure it leaves this lambda
        // only, so the loop still goes on to wait and check.
        std::function<void()> dismiss;
    } ways[] = {{"OK", [this] { ASSERT_TRUE(ClickPath(std::string(Failed) + "OkButton")); }},
                {"close", [this] { ASSERT_TRUE(ClickPath(std::string(Failed) + "CloseButton")); }},
                {"background", [this] { TapBackground(); }},
                {"back key", [this] { PressBack(); }}};
    for (const auto& way : ways) {
        auto handle = Show<ShopPurchaseFailedUIRoot>(
            std::make_shared<ShopPurchaseFailedUIHandle>("IAP/Errors/UserCancelled"));
        EXPECT_EQ(Find<Platform::Ui::Text>(std::string(Failed) + "ErrorLabel").GetText(),
                  "The purchase was cancelled.")
            << way.name;
        way.dismiss();
        // Waiting for the end also keeps the next round's popup from sharing its path with this
        // one.
        RunUntil([&] { return handle->OnComplete().IsCompleted(); });
        // IsCompleted says only that the task has ended, so success is checked separately.
        EXPECT_TRUE(handle->OnComplete().IsCompletedSuccessfully()) << way.name;
    }
}

// The handle takes no term here, so the round checks the ways out and not the text.
TEST_F(ShopPopupTest, TheAdFailureMessageGoesByEveryDismissal) {
    const struct {
        const char* name;
        std::function<void()> dismiss;
    } ways[] = {{"OK", [this] { ASSERT_TRUE(ClickPath(std::string(AdFailed) + "OkButton")); }},
                {"background", [this] { TapBackground(); }},
                {"back key", [this] { PressBack(); }}};
    for (const auto& way : ways) {
        auto handle = Show<ShopAdFailedUIRoot>(std::make_shared<ShopAdFailedUIHandle>());
        way.dismiss();
        RunUntil([&] { return handle->OnComplete().IsCompleted(); });
        EXPECT_TRUE(handle->OnComplete().IsCompletedSuccessfully()) << way.name;
    }
}

// Names and currency code are enough, because the popups get the price as finished text through
// their handles.
std::shared_ptr<ShopDataVariables> Unit(const std::string& name, const std::string& item,
                                        const std::string& code) {
    auto unit = std::make_shared<ShopDataVariables>();
    unit->shopDataName = name;
    unit->itemDataName = item;
    unit->CurrencyCode = code;
    return unit;
}

// After the unit the handle takes whether it is free, the header's term, whether the player can
// pay, and the price text. The expected results are pointers compared by identity, so the popup
// has to answer with the shared PURCHASE or CANCEL object.
TEST_F(ShopPopupTest, AConfirmationShowsTheUnitAndItsPriceAndAnswersItsButtons) {
    const struct {
        const char* name;
        std::function<void()> answer;
        const ShopPurchaseUIResult* expected;
    } ways[] = {{"buy", [this] { ASSERT_TRUE(ClickPath(std::string(Confirm) + "PurchaseButton")); },
                 ShopPurchaseUIResult::PURCHASE},
                {"cancel", [this] { ASSERT_TRUE(ClickPath(std::string(Confirm) + "CancelButton")); },
                 ShopPurchaseUIResult::CANCEL},
                {"background", [this] { TapBackground(); }, ShopPurchaseUIResult::CANCEL},
                {"back key", [this] { PressBack(); }, ShopPurchaseUIResult::CANCEL}};
    for (const auto& way : ways) {
        auto handle = Show<ShopPurchaseUIRoot>(std::make_shared<ShopPurchaseUIHandle>(
            Unit("Coins100", "", "HC"), false, "Popups/Shop/Items/Coins100", true, "10"));
        EXPECT_EQ(Find<Platform::Ui::Text>(std::string(Confirm) + "HeaderLabel").GetText(),
                  "Handful of Coins");
        EXPECT_EQ(Find<Platform::Ui::Image>(std::string(Confirm) + "ItemIcon").GetSprite()->Key(),
                  "Shop/Coins100")
            << "the shop catalog comes first";
        auto& icon = Find<Platform::Ui::Image>(std::string(Confirm) + "PurchaseButton/ResourceIcon");
        EXPECT_EQ(icon.GetSprite()->Key(), "Resources/Gems");
        EXPECT_EQ(icon.GetColor(), Platform::Ui::Color::White());
        EXPECT_EQ(Find<Platform::Ui::Text>(std::string(Confirm) + "PurchaseButton/PriceText").GetText(),
                  "10");
        EXPECT_TRUE(Find<Platform::Ui::Button>(std::string(Confirm) + "PurchaseButton").Interactable());
        // Taken before the answer, so the test holds the very task that the click has to finish.
        // The popup's end is a separate task and is awaited after the choice.
        const auto result = handle->OnResult();
        way.answer();
        RunUntil([&] { return result.IsCompleted(); });
        EXPECT_EQ(result.Result(), way.expected) << way.name;
        RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    }
}

// Being unable to pay disables the button and greys its icon and price, while a free unit hides
// the icon altogether. Tool2 is not in the shop catalog, so its picture has to come from the item
// catalog.
TEST_F(ShopPopupTest, APlayerWhoCannotPayOnlyCancelsAndAFreeUnitShowsNoCurrency) {
    auto poor = Show<ShopPurchaseUIRoot>(std::make_shared<ShopPurchaseUIHandle>(
        Unit("Tool2", "Tool2", "SC"), false, "Items/Tool/Tool2/Name", false, "40"));
    EXPECT_FALSE(Find<Platform::Ui::Button>(std::string(Confirm) + "PurchaseButton").Interactable());
    EXPECT_EQ(Find<Platform::Ui::Image>(std::string(Confirm) + "PurchaseButton/ResourceIcon").GetColor(),
              Platform::Ui::Color::Grey());
    EXPECT_EQ(Find<Platform::Ui::Text>(std::string(Confirm) + "PurchaseButton/PriceText").GetColor(),
              Platform::Ui::Color::Grey());
    EXPECT_EQ(Find<Platform::Ui::Image>(std::string(Confirm) + "ItemIcon").GetSprite()->Key(),
              "Items/Hammer_2")
        << "the item catalog by the item's id";
    PressBack();
    // The first popup must be gone before the free one opens, because both are read through the
    // same paths.
    RunUntil([&] { return poor->OnComplete().IsCompleted(); });

    auto free = Show<ShopPurchaseUIRoot>(std::make_shared<ShopPurchaseUIHandle>(
        Unit("Tool2", "Tool2", "SC"), true, "Items/Tool/Tool2/Name", true, "Free"));
    EXPECT_FALSE(Find<Platform::Ui::Image>(std::string(Confirm) + "PurchaseButton/ResourceIcon")
                     .GetGameObject()
                     .ActiveSelf());
    EXPECT_EQ(Find<Platform::Ui::Text>(std::string(Confirm) + "PurchaseButton/PriceText").GetText(), "Free");
    PressBack();
    RunUntil([&] { return free->OnComplete().IsCompleted(); });
}

// Neither the unit's name nor its item is in a catalog. The icon is then switched off, and the
// popup still opens and can be dismissed.
TEST_F(ShopPopupTest, AUnitWithoutAPictureSaysSoOnceAndShowsNone) {
    // Clears what the set-up may have logged, so that the count below belongs to this popup.
    Logs().Clear();
    auto handle = Show<ShopPurchaseUIRoot>(
        std::make_shared<ShopPurchaseUIHandle>(Unit("Mystery", "Nothing", "SC"), false, "", true, "5"));
    // Either log type is accepted, but the two counts are added, so the message may appear once
    // overall: one exception plus one error would give 2.
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception,
                           "Couldn't find a icon with given key: \"Mystery\" or \"Nothing\"") +
                  Logs().Count(Platform::Engine::LogType::Error,
                               "Couldn't find a icon with given key: \"Mystery\" or \"Nothing\""),
              1);
    EXPECT_FALSE(Find<Platform::Ui::Image>(std::string(Confirm) + "ItemIcon").GetGameObject().ActiveSelf());
    PressBack();
    RunUntil([&] { return handle->OnComplete().IsCompleted(); });
}

constexpr const char* OutOf = "OutOfResourcesUIRoot.prefab(Clone)/Content/";

// Reads the numbers back from the list's widgets in the presenter's order, so that they can be
// compared with the order in which the resources were passed. The popup has to be open, and a
// label that does not start with a number makes std::stoi throw.
std::vector<int> ShownAmounts() {
    std::vector<int> amounts;
    auto* list = Platform::Ui::UiPath::Find(std::string(OutOf) + "Resources");
    for (const auto& [index, widget] : list->GetComponent<ResourceCollectionPresenter>()->Resources()) {
        amounts.push_back(std::stoi(widget->GetComponent<SimpleResourcePresenter>()->Amount->GetText()));
    }
    return amounts;
}

// Title and bubble follow the first entry alone: SC 15 with HC 3 is titled for coins yet lists 15
// and 3. An empty code with 0 is the pair the shop manager passes for a VirtualCurrency price, and
// it gives a general title, an empty bubble and a listed 0.
TEST_F(ShopPopupTest, TheOutOfResourcesScreenIsTitledByTheFirstMissingResourceAndListsThemAll) {
    const struct {
        const char* name;
        OutOfResourcesUIHandle::MissingResources missing;
        const char* title;
        const char* bubble;
        std::vector<int> amounts;
    } cases[] = {{"gems", {{"HC", 40}}, "Not enough gems", "You need more gems for that.", {40}},
                 {"coins then gems",
                  {{"SC", 15}, {"HC", 3}},
                  "Not enough coins",
                  "You need more coins for that.",
                  {15, 3}},
                 {"energy", {{"EN", 7}}, "Out of energy", "You need more energy for that.", {7}},
                 {"no code", {{"", 0}}, "Not enough", "", {0}}};
    for (const auto& c : cases) {
        auto handle = Show<OutOfResourcesUIRoot>(std::make_shared<OutOfResourcesUIHandle>(c.missing));
        EXPECT_EQ(Find<Platform::Ui::Text>(std::string(OutOf) + "TitleLabel").GetText(), c.title) << c.name;
        EXPECT_EQ(Find<Platform::Ui::Text>(std::string(OutOf) + "SpeechBubble/SpeechBubbleLabel").GetText(),
                  c.bubble)
            << c.name;
        EXPECT_EQ(ShownAmounts(), c.amounts) << c.name;
        PressBack();
        RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    }
}

// Only the shop button gives GO_TO_SHOP. The other three ways share CLOSE, so a caller cannot tell
// a background tap from the close button.
TEST_F(ShopPopupTest, TheOutOfResourcesScreenClosesOrLeadsToTheShop) {
    const struct {
        const char* name;
        std::function<void()> answer;
        const OutOfResourcesUIResult* expected;
    } ways[] = {{"shop", [this] { ASSERT_TRUE(ClickPath(std::string(OutOf) + "ShopButton")); },
                 OutOfResourcesUIResult::GO_TO_SHOP},
                {"close", [this] { ASSERT_TRUE(ClickPath(std::string(OutOf) + "CloseButton")); },
                 OutOfResourcesUIResult::CLOSE},
                {"background", [this] { TapBackground(); }, OutOfResourcesUIResult::CLOSE},
                {"back key", [this] { PressBack(); }, OutOfResourcesUIResult::CLOSE}};
    for (const auto& way : ways) {
        auto handle = Show<OutOfResourcesUIRoot>(
            std::make_shared<OutOfResourcesUIHandle>(OutOfResourcesUIHandle::MissingResources{{"HC", 40}}));
        const auto result = handle->OnResult();
        way.answer();
        RunUntil([&] { return result.IsCompleted(); });
        EXPECT_EQ(result.Result(), way.expected) << way.name;
        RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    }
}

constexpr const char* Creator = "ShopPurchaseCreatorUIRoot.prefab(Clone)/Content/";

// The last handle argument outranks the currency: with it set, a unit priced in HC shows Icons/Ad
// and hides the price text, and without it Resources/Gems and the price are shown. The icon object
// stays active both times and only its sprite changes.
TEST_F(ShopPopupTest, AGeneratorConfirmationShowsItsOutputsAndAnAdIconInPlaceOfAPrice) {
    auto generator = std::make_shared<Gameplay::Data::ItemData>();
    generator->Identifier = "Gen1";
    generator->SetType("Gen");
    generator->SetLevel(1);
    generator->SetIsSpawner(true);
    const struct {
        bool byAd;
        bool priceShown;
        const char* icon;
    } cases[] = {{true, false, "Icons/Ad"}, {false, true, "Resources/Gems"}};
    for (const auto& c : cases) {
        auto handle = Show<ShopPurchaseCreatorUIRoot>(std::make_shared<ShopPurchaseCreatorUIHandle>(
            generator, Unit("Gen1", "Gen1", "HC"), false, "Items/Tool/Tool2/Name", true, "60", c.byAd));
        // Gen1 is a key of the item catalog and not of the shop's, so this sprite can only come
        // from the item catalog.
        EXPECT_EQ(Find<Platform::Ui::Image>(std::string(Creator) + "ItemIcon").GetSprite()->Key(),
                  "Items/Toolbox_1");
        auto& icon = Find<Platform::Ui::Image>(std::string(Creator) + "PurchaseButton/ResourceIcon");
        EXPECT_TRUE(icon.GetGameObject().ActiveSelf()) << c.byAd;
        EXPECT_EQ(icon.GetSprite()->Key(), c.icon) << c.byAd;
        EXPECT_EQ(Find<Platform::Ui::Text>(std::string(Creator) + "PurchaseButton/PriceText")
                      .GetGameObject()
                      .ActiveSelf(),
                  c.priceShown)
            << c.byAd;
        // Checks that the row of outputs exists, not what is in it.
        EXPECT_NE(Platform::Ui::UiPath::Find(std::string(Creator) + "Creates/FirstRow"), nullptr);
        const auto result = handle->OnResult();
        PressBack();
        RunUntil([&] { return result.IsCompleted(); });
        EXPECT_EQ(result.Result(), ShopPurchaseUIResult::CANCEL);
        RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    }
}

// Keeps each sound with its weight in the order played, so that tests can count them. The mute
// calls do nothing and the music query answers false, as the interface still needs bodies for
// them.
class RecordingAudio final : public Audio::IAudioController {
public:
    void PlaySound(Gameplay::SoundDefinitions::SoundType type, float weight) override {
        played.emplace_back(type, weight);
    }
    void MuteSFX(bool) override {}
    [[nodiscard]] bool IsBackgroundMusicPlaying() const override { return false; }
    void MuteMusic(bool) override {}
    std::vector<std::pair<Gameplay::SoundDefinitions::SoundType, float>> played;
};

using RecordingHaptics = ::Tarnwick::Quillmoor::Testing::RecordingHaptics;

// RowOf takes an item's zero-based position and the total, and gives the index of its row.
// Tallying the indexes for five items gives 3 and 2, so the first row takes half the count,
// rounded up.
TEST(ShopCollectRows, TheFirstRowHoldsTheLargerHalf) {
    const std::vector<std::pair<int, std::vector<int>>> cases{
        {1, {1, 0}}, {2, {2, 0}}, {3, {2, 1}}, {4, {2, 2}}, {5, {3, 2}}};
    for (const auto& [count, expected] : cases) {
        // Both tallies start at 0, so a second row that gets nothing, as with one or two items,
        // still has a value to compare.
        std::vector<int> rows{0, 0};
        for (int made = 0; made < count; ++made) {
            ++rows[static_cast<std::size_t>(ShopCollectPurchaseUIRoot::RowOf(made, count))];
        }
        EXPECT_EQ(rows, expected) << count;
    }
}

// A half goes to the even neighbour: 2.5 shows 2 and 3.5 shows 4. std::round would not do here,
// because it takes halves away from zero and gives 3 for 2.5 and -1 for -0.5.
TEST(ShopCollectCounter, ACountUpShowsTheNearestWholeNumberTiesToEven) {
    const std::vector<std::pair<double, int32_t>> cases{{2.5, 2}, {3.5, 4},  {2.4, 2},
                                                        {2.6, 3}, {-0.5, 0}, {7.0, 7}};
    for (const auto& [value, shown] : cases) {
        EXPECT_EQ(AnimatedCollectingResourcePresenter::RoundHalfToEven(value), shown) << value;
    }
}

constexpr const char* Collect = "ShopCollectPurchaseUIRoot.prefab(Clone)/Content/";

// Adds sound and haptics recorders to the popup fixture. The handle shares them with the test, so
// whatever the popup plays through them can be counted here.
class ShopCollectTest : public ShopPopupTest {
protected:
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
    std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();

    // The coin counter starts at 1000, so a purchase of 1000 coins has it run from 1000 to 2000.
    std::shared_ptr<ShopCollectPurchaseUIHandle> ShowCollect(int32_t coins, int32_t gems,
                                                             ShopCollectPurchaseUIHandle::Items items) {
        return Show<ShopCollectPurchaseUIRoot>(std::make_shared<ShopCollectPurchaseUIHandle>(
            0, 0, 1000, coins, 50, gems, std::move(items), haptics, audio));
    }
    [[nodiscard]] int Count(Haptics::HapticType type) const {
        return static_cast<int>(std::count(haptics->played.begin(), haptics->played.end(), type));
    }
    // A bling counts at full weight only. The exact float comparison works because the recorder
    // keeps the weight as it was passed.
    [[nodiscard]] int Blings() const {
        return static_cast<int>(
            std::count_if(audio->played.begin(), audio->played.end(), [](const auto& sound) {
                return sound.first == Gameplay::SoundDefinitions::SoundType::ResourceBling &&
                       sound.second == 1.0F;
            }));
    }
};

// The icons stop at 25, with one bling each, while the counter still covers the whole 1000, so the
// number of icons says nothing about the amount.
TEST_F(ShopCollectTest, CoinsFlyInAsAtMost25IconsWhileTheCounterCountsTheWholeAmountOnTime) {
    auto handle = ShowCollect(1000, 0, {});
    auto& counter = Find<Platform::Ui::Text>(std::string(Collect) + "Coins/Amount");
    EXPECT_EQ(counter.GetText(), "1000");
    EXPECT_FALSE(Platform::Ui::UiPath::Find(std::string(Collect) + "Gems")->ActiveSelf())
        << "only what was bought";
    ASSERT_TRUE(ClickPath(std::string(Collect) + "CollectButton"));
    // Both offsets below are measured from this moment, so it is read right after the click and
    // before more frames run.
    const double clicked = Platform::Engine::Time::UnscaledTime();
    // -1 marks a moment not seen yet. Each time is set once, when the text first leaves 1000 and
    // when it first reads 2000, and a moment that is never seen stays at -1 and fails the checks
    // below.
    double started = -1;
    double ended = -1;
    RunUntil([&] {
        const double now = Platform::Engine::Time::UnscaledTime() - clicked;
        if (started < 0 && counter.GetText() != "1000") {
            started = now;
        }
        if (ended < 0 && counter.GetText() == "2000") {
            ended = now;
        }
        return ended >= 0;
    });
    // The two marks at 0.6 and 0.9 also fix the length of the count-up at about 0.3. The text is
    // sampled as frames run, so the times are only as fine as a frame step, which the tolerance
    // has to absorb.
    EXPECT_NEAR(started, 0.6, 0.06) << "the count-up starts once the swarm has spread and flown";
    EXPECT_NEAR(ended, 0.9, 0.06);
    RunUntil([&] { return handle->OnComplete().IsCompleted(); }, 400);
    EXPECT_EQ(Blings(), 25);
    EXPECT_EQ(Count(Haptics::HapticType::SoftImpact), 1) << "only the first icon to land";
}

// Three copies split as RowOf places them, two in the first row and one in the second, hence the
// child count of 2. Five gems are below the limit of 25, so each has its own icon.
TEST_F(ShopCollectTest, ItemsFlyOneCopyEachIntoTheGlowAfterTheResources) {
    auto tool = std::make_shared<Gameplay::Data::ItemData>();
    tool->Identifier = "Tool2";
    tool->SetType("Tool");
    tool->SetLevel(2);
    auto handle = ShowCollect(0, 5, {{tool, 3}});
    EXPECT_EQ(Platform::Ui::UiPath::Find(std::string(Collect) + "FirstItemRow")->GetTransform().ChildCount(),
              2);
    ASSERT_TRUE(ClickPath(std::string(Collect) + "CollectButton"));
    RunUntil([&] { return handle->OnComplete().IsCompleted(); }, 600);
    EXPECT_EQ(Blings(), 5 + 3) << "five gem icons, three item copies";
    // The gem swarm gives one impact however many icons it has, while each item copy gives its
    // own, so 1 + 3 makes 4.
    EXPECT_EQ(Count(Haptics::HapticType::SoftImpact), 1 + 3);
}

// The glow is the target of flying items, so with gems alone its scale has to stay at 0 for the
// whole run.
TEST_F(ShopCollectTest, GemsAloneNeverShowTheGlowAndTheBackKeyDoesNothing) {
    auto handle = ShowCollect(0, 5, {});
    PressBack();
    // Thirty frames give the back key time to take effect, so that an unfinished handle means the
    // key was ignored and not just slow.
    RunFrames(30);
    EXPECT_FALSE(handle->OnComplete().IsCompleted()) << "only the collect button ends it";
    // The popup can be destroyed while the frames run, so the glow is held through an ObjectRef
    // and tested before each use, where a plain pointer could dangle.
    const Platform::Engine::ObjectRef<Platform::Engine::GameObject> glow(
        Platform::Ui::UiPath::Find(std::string(Collect) + "TargetGlow"));
    ASSERT_TRUE(ClickPath(std::string(Collect) + "CollectButton"));
    // Keeps the peak and not the last value, because a glow that grew and shrank again would also
    // end at 0.
    float largest = 0;
    RunUntil(
        [&] {
            if (glow) {
                largest = std::max(largest, glow->GetTransform().LocalScale().x);
            }
            return handle->OnComplete().IsCompleted();
        },
        300);
    EXPECT_FLOAT_EQ(largest, 0.0F);
}

// The counter is created bare, outside a popup, so nothing has set it up. PlayAnimation then has
// to return a finished task, so that a caller waiting on it does not hang, and log one warning.
TEST_F(ShopCollectTest, ACounterPlayedBeforeItsSetUpSaysSo) {
    auto& counter =
        Platform::Engine::GameObject::Create("Counter")->AddComponent<AnimatedCollectingResourcePresenter>();
    Logs().Clear();
    auto played = counter.PlayAnimation({});
    EXPECT_TRUE(played.IsCompleted());
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning,
                           "Attempt to play animation before setup was called."),
              1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Shop
