/*
 * Checks which screen opens for an item, what its title reads and how the screen ends. A test
 * registers its items, terms, sources and discoveries first, then calls Start, then opens a screen
 * through Open or asks the controller directly. Open is told the screen type the test expects, and
 * Screens() lists what is really open for comparison. The close tests also watch the popup's task,
 * which has to finish along with its screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemScreensTestSupport.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Gameplay/Data/SpawnerAttribute.h"
#include "Quillmoor/Items/UI/ItemCreatorInfoUIRoot.h"
#include "Quillmoor/Items/UI/ItemInfoUIRoot.h"
#include "Quillmoor/Items/UI/ItemSourcesInfoPresenter.h"

namespace Tarnwick::Quillmoor::Items::Tests {
namespace {

using Platform::Engine::LogType;
using UI::ItemCreatorInfoUIRoot;
using UI::ItemInfoUIRoot;
using ResourceType = Gameplay::Data::SpawnableData::ResourceTypeEnum;

class ItemInfoScreensTest : public ItemScreensFixture {
protected:
    void SetUp() override {
        ItemScreensFixture::SetUp();
        for (const auto& item : Chain("Tool", 3)) {
            Add(item);
        }
    }
    static std::string TitleTerm(const Platform::Engine::ObjectRef<Platform::Localization::Localize>& title) {
        return title->Term();
    }
};

struct TitleCase {
    const char* name;
    // CSV rows added before Start; an empty string stands for a chain without a name term.
    const char* rows;
    const char* term;
    const char* text;
};

class ItemInfoTitleTest : public ItemInfoScreensTest, public ::testing::WithParamInterface<TitleCase> {};

// Term and drawn text are compared separately, since the right term could still leave a wrong text
// on the label.
TEST_P(ItemInfoTitleTest, IsTheChainsNameUnlessItHasNoTextThenTheItemsOwnName) {
    AddTerms(GetParam().rows);
    Start();
    auto& screen = Open<ItemInfoUIRoot>(items[0]);
    EXPECT_EQ(TitleTerm(screen.TitleLocalize), GetParam().term);
    EXPECT_EQ(screen.TitleLocalize->GetGameObject().GetComponent<Platform::Ui::Text>()->GetText(),
              GetParam().text);
}

// In the middle case the chain's key exists but its text column is empty, so finding the key is
// not enough: the title falls back to Items/Tool/Tool1/Name, just as it does when the key is
// missing.
INSTANTIATE_TEST_SUITE_P(Terms, ItemInfoTitleTest,
                         ::testing::Values(TitleCase{"ChainName", "Items/Tool/ChainName,Text,,Tools\n",
                                                     "Items/Tool/ChainName", "Tools"},
                                           TitleCase{"EmptyChainName", "Items/Tool/ChainName,Text,,\n",
                                                     "Items/Tool/Tool1/Name", "Small Hammer"},
                                           TitleCase{"NoChainTerm", "", "Items/Tool/Tool1/Name",
                                                     "Small Hammer"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemInfoScreensTest, AGeneratorOfResourcesOnlyGetsTheItemScreenWithItsSources) {
    auto coins = Add(Define("Coins1", "Coins", 1));
    coins->SetIsSpawner(true);
    auto attribute = std::make_shared<Gameplay::Data::SpawnerAttribute>();
    // Money and a resource are the only output here. IsSpawner alone therefore does not choose the
    // generator screen; what is spawned decides.
    attribute->Spawns = {Gameplay::Data::SpawnableData("SC", 5, ResourceType::Money, 1),
                         Gameplay::Data::SpawnableData("RES_Nails", 1, ResourceType::Res, 1)};
    coins->SpawnerAttribute = attribute;
    auto mine = Add(Define("Mine1", "Mine", 1));
    sources->sources = {mine};
    discovery->discovered = {"Mine1"};
    Start();

    auto& screen = Open<ItemInfoUIRoot>(coins);
    EXPECT_EQ(Screens(), (std::vector<std::string>{"ItemInfoUIRoot(Clone)"}));
    EXPECT_EQ(sources->asked, (std::vector<std::string>{"Coins1"}));
    EXPECT_TRUE(screen.ItemSourcesInfoPresenter->GetGameObject().ActiveSelf());
}

TEST_F(ItemInfoScreensTest, AGeneratorOfItemsGetsTheGeneratorScreen) {
    auto box = Add(Define("ToolBox1", "ToolBox", 1));
    box->SetIsSpawner(true);
    // Tool1 is an item, which is the difference from the coins case above. This screen must not
    // ask for sources either.
    box->SetSpawnables({"Tool1"});
    Start();

    Open<ItemCreatorInfoUIRoot>(box);
    EXPECT_EQ(Screens(), (std::vector<std::string>{"ItemCreatorInfoUIRoot(Clone)"}));
    EXPECT_TRUE(sources->asked.empty());
}

TEST_F(ItemInfoScreensTest, WithoutAnItemNothingIsShownAndTheCallEndsAtOnce) {
    Start();
    const auto shown = controller->ShowItemInfoPopup(nullptr, cts.Token());
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    // The task has already completed, so these frames catch a screen that would open late.
    RunFrames(3);
    EXPECT_TRUE(Screens().empty());
    EXPECT_EQ(Logs().Count(LogType::Warning, "without an item"), 1);
}

class ItemInfoCloseTest : public ItemInfoScreensTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ItemInfoCloseTest, EndsTheScreenAndItsPopupCall) {
    Start();
    auto& screen = Open<ItemInfoUIRoot>(items[1]);
    if (GetParam() == "CloseButton") {
        EXPECT_TRUE(ClickPath("ItemInfoUIRoot(Clone)/Content/CloseButton"));
    } else if (GetParam() == "Back") {
        PressBack();
    } else {
        const auto area =
            ScreenRect(*screen.Background()->GetGameObject().GetComponent<Platform::Ui::RectTransform>());
        // A point 30 units in from the area's corner, away from the middle of the screen. The drag
        // starts and ends there, so it acts as a press on the background without movement.
        const Platform::Engine::Vector2 corner(area.x + 30, area.y + 30);
        Drag(corner, corner, 1);
    }
    // Waiting on the popup's task comes first; the screen then gets two more frames before it must
    // be gone from the list.
    RunUntil([this] { return popup.IsCompleted(); });
    EXPECT_TRUE(popup.IsCompletedSuccessfully());
    RunFrames(2);
    EXPECT_TRUE(Screens().empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, ItemInfoCloseTest, ::testing::Values("CloseButton", "Back", "Background"));

}  // namespace
}  // namespace Tarnwick::Quillmoor::Items::Tests
