/*
 * Runs the gifts controller against a fake server, an in-memory save and the real application flow
 * and rewards screen. Gifts travel in two steps: a fetch at game start only remembers what the
 * server lists, and a later idle pass consumes them, credits the save, shows one screen and
 * redraws the gift box after it closes. `Start` and `Idle` drive these two steps, and
 * `CloseWithOk` ends a pass that is waiting on the screen. Tests steer the server through its
 * public flags and read the outcome from the save, the shown rows, the board's redraw counter and
 * the recorded log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/IEngineLogHandler.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/ApplicationFlow/ApplicationFlowController.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/GiftBoxSave.h"
#include "Quillmoor/GameSave/PlayerResourcesSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/GameplayEvents/GameplayEventsController.h"
#include "Quillmoor/Gifts/GiftsController.h"
#include "Quillmoor/Gifts/UI/GiftsRewardsUIRoot.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/OnlinePlay/IGiftResponse.h"
#include "Quillmoor/PlayerResources/UI/RewardPresenter.h"
#include "Support/MemorySaveController.h"
#include "Support/ScreenFixture.h"
#include "Support/UnusedOnlinePlayController.h"

namespace Tarnwick::Quillmoor::Gifts {
namespace {

using OnlinePlay::GiftModel;
using Kind = GiftsController::ResourceTypeEnum;
using Row = GiftsController::RewardWithId;

class HeldGifts final : public OnlinePlay::IGiftResponse {
public:
    // Holds its own list, so a response already given out does not change when the server's `held`
    // does.
    explicit HeldGifts(std::vector<GiftModel> gifts) : gifts_(std::move(gifts)) {}
    [[nodiscard]] const std::vector<GiftModel>& Gifts() const override { return gifts_; }

private:
    std::vector<GiftModel> gifts_;
};

// The server's gift calls: it holds `held`; a consume takes what the last listing showed and answers it.
class FakeGiftServer final : public Testing::UnusedOnlinePlayController {
public:
    Task<Tarnwick::Common::Option<std::shared_ptr<const OnlinePlay::IGiftResponse>>> GetGifts(Ct) override {
        ++listings;
        // The snapshot is taken before the failure branches, so `listed` is set even when the call
        // is held back, fails or finds no connection. Tests may overwrite it afterwards to change
        // what the next consume answers.
        listed = held;
        // The flags are checked in order: a held listing wins over a failing one, and that over a
        // missing connection.
        if (holdListing) {
            return heldListing.GetTask();
        }
        if (failListing) {
            return Task<Tarnwick::Common::Option<std::shared_ptr<const OnlinePlay::IGiftResponse>>>::
                FromException(
                    std::make_exception_ptr(std::runtime_error("the embedded game server is unavailable")));
        }
        // No connection is a successful task with an empty option, unlike `failListing`, which
        // gives a faulted task. The controller has to cope with both.
        if (!connected) {
            return Task<
                Tarnwick::Common::Option<std::shared_ptr<const OnlinePlay::IGiftResponse>>>::FromResult({});
        }
        return Task<Tarnwick::Common::Option<std::shared_ptr<const OnlinePlay::IGiftResponse>>>::FromResult(
            std::shared_ptr<const OnlinePlay::IGiftResponse>(std::make_shared<HeldGifts>(held)));
    }
    Task<std::vector<GiftModel>> ConsumeGifts(Ct) override {
        // Refused calls are counted too. A refusal leaves `held` and `listed` as they were, so a
        // retry can still take the same gifts.
        ++consumes;
        if (refuseConsume) {
            return Task<std::vector<GiftModel>>::FromException(
                std::make_exception_ptr(std::runtime_error("consume-gift refused")));
        }
        held.clear();
        // The exchange empties `listed`, so a second consume without a new listing answers with no
        // gifts.
        return Task<std::vector<GiftModel>>::FromResult(std::exchange(listed, {}));
    }

    std::vector<GiftModel> held;
    std::vector<GiftModel> listed;
    bool connected = true;
    bool refuseConsume = false;
    bool failListing = false;
    // The listing waits for `heldListing`.
    bool holdListing = false;
    // Completed by the test itself, which lets it decide how many frames the fetch stays pending.
    Platform::Async::TaskCompletionSource<
        Tarnwick::Common::Option<std::shared_ptr<const OnlinePlay::IGiftResponse>>>
        heldListing;
    int listings = 0;
    int consumes = 0;
};

// The board as the gifts see it: how often its gift box was redrawn.
class GiftBoxBoard final : public Board::IItemManager {
public:
    // The one call that leaves a trace. The remaining overrides exist to satisfy the interface and
    // answer with null, empty, zero or false.
    void LoadCurrentGiftVisual() override { ++redraws; }
    int redraws = 0;

    [[nodiscard]] Board::BoardsCollectionView* BoardsView() const override { return nullptr; }
    [[nodiscard]] Platform::Engine::GameObject* Selector() const override { return nullptr; }
    [[nodiscard]] Board::Item* SelectedItem() const override { return nullptr; }
    // This accessor and the next share one event, as do the two item events below, so a subscriber
    // to one would also hear the other if a test raised it.
    Platform::Event<>& BoardStateChangedEvent() override { return event_; }
    Platform::Event<>& CheckMarksClearedEvent() override { return event_; }
    Platform::Event<Board::Item*, Board::Item*>& ItemSpawnedEvent() override { return itemEvent_; }
    Platform::Event<Board::Item*, Board::Item*>& ItemsMergedEvent() override { return itemEvent_; }
    void SelectItem(Board::Item*) override {}
    void Deselect() override {}
    void BoardChangedInAnyWay() override {}
    void ClearCheckMarks() override {}
    void ItemAdded(Board::Item*, bool, bool) override {}
    void UpdateAllItems(bool) override {}
    void ToggleStickyEffects(bool) override {}
    [[nodiscard]] std::vector<Board::Item*> GetItems() const override { return {}; }
    [[nodiscard]] Board::Item* GetItemWithIndex(int32_t) const override { return nullptr; }
    [[nodiscard]] Board::Item* GetNearestEmpty(Platform::Engine::Vector3, int32_t) const override {
        return nullptr;
    }
    [[nodiscard]] Board::Item* GetNearestItem(Platform::Engine::Vector3, int32_t) const override {
        return nullptr;
    }
    [[nodiscard]] bool AreItemsMergable(const Board::Item*, const Board::Item*) const override {
        return false;
    }
    [[nodiscard]] ItemDataPtr SearchDataByString(std::string_view) const override { return nullptr; }
    [[nodiscard]] Platform::Ui::Color GetTileWebbedOverlayColor(const Board::Item&) const override {
        return {};
    }
    [[nodiscard]] std::string GetTileWebbedOverlaySprite(const Board::Item&) const override { return {}; }
    [[nodiscard]] bool IsMaxLevelItem(const Gameplay::Data::ItemData&) const override { return false; }
    [[nodiscard]] bool CanSpeedupWithAd(const Gameplay::Data::ItemData&) const override { return false; }
    void InfoAction() override {}
    [[nodiscard]] int32_t GiftsCount() const override { return 0; }
    void AddToGifts(const Gameplay::Data::ItemData&, bool, bool) override {}
    void AddToGifts(std::string_view, bool, bool) override {}
    void CollectGift() override {}
    [[nodiscard]] bool RevertingSellActive() const override { return false; }
    [[nodiscard]] ItemDataPtr SoldItemData() const override { return nullptr; }
    void OpenBackpack() override {}
    void CloseBackpack() override {}
    Board::Item* AddItem(const Gameplay::Data::ItemData& /*data*/, Platform::Engine::Vector3 /*at*/,
                         bool /*webbed*/, bool /*bubble*/, Board::BubbleReason /*reason*/,
                         bool /*ignoreBoardChange*/) override {
        return nullptr;
    }
    void SkipAllTimers() override {}
    void SpawnRandomBubble() override {}
    void AddNeededQuestItemsToGifts() override {}
    void EmptyAllSpawners() override {}
    void EditorSpawnSpecificItem() override {}

private:
    Platform::Event<> event_;
    Platform::Event<Board::Item*, Board::Item*> itemEvent_;
};

class LogRecorder final : public Platform::Engine::IEngineLogHandler {
public:
    // Keeps a reference to the caller's list, which must therefore outlive the recorder.
    explicit LogRecorder(std::vector<std::string>& lines) : lines_(lines) {}
    void LogFormat(Platform::Engine::LogType, const Platform::Engine::Object*,
                   const std::string& message) override {
        lines_.push_back(message);
    }
    void LogException(const std::exception& exception, const Platform::Engine::Object*) override {
        // Exception texts land in the same list as plain messages, and the log type is dropped, so
        // a search by text finds either kind.
        lines_.emplace_back(exception.what());
    }

private:
    std::vector<std::string>& lines_;
};

std::shared_ptr<Gameplay::Data::ItemData> Item(const std::string& type, int32_t level) {
    auto item = std::make_shared<Gameplay::Data::ItemData>();
    // The identifier is the type followed by the level: "Energy" at level 2 becomes "Energy2", the
    // name by which an item gift refers to it.
    item->Identifier = type + std::to_string(level);
    item->SetType(type);
    item->SetLevel(level);
    return item;
}

GiftModel Gift(std::string id, int32_t amount, std::string type) {
    return GiftModel{std::move(id), amount, std::move(type)};
}

// Paths include the instance's "(Clone)" suffix. A lookup that finds nothing is how the tests tell
// that no screen is open.
constexpr const char* kScreen = "GiftsRewardsUIRoot(Clone)";
constexpr const char* kOk = "GiftsRewardsUIRoot(Clone)/Content/OkButton";

// Sets up a player with 30 gems and one item in the gift box, then offers helpers for the start,
// the idle pass and the screen. Most helpers advance frames until a condition holds, since the
// work is asynchronous.
class GiftsTest : public Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        UI::GiftsRewardsUIRoot::RegisterTemplate();
        auto general = std::make_shared<GameSave::GeneralSave>();
        general->SetGems(30);
        save->Document().SetGeneralSave(general);
        auto box = std::make_shared<GameSave::GiftBoxSave>();
        // The box starts with an item in it, so a test can see on which side new items are
        // inserted.
        box->ItemIDs() = {"Chest1"};
        save->Document().SetGiftBoxSave(box);
        save->Document().SetPlayerResourcesSave(std::make_shared<GameSave::PlayerResourcesSave>());
        board = std::make_shared<GiftBoxBoard>();
        // The controller gets only a lazy handle to the board, resolved through this container, so
        // the binding has to be in place before the handle is first used.
        sceneContainer->Bind<Board::IItemManager>().FromInstance(board);
        flow->Initialize();
        gifts = std::make_shared<GiftsController>(
            server, save, flow, controller, items,
            Platform::Di::Lazy<Board::IItemManager>(sceneContainer, "", &typeid(GiftsController)));
        gifts->Initialize();
        // The recorder is installed last, so messages from the setup itself do not end up in
        // `log`.
        previousLog = Platform::Engine::Debug::GetLogHandler();
        Platform::Engine::Debug::SetLogHandler(recorder);
    }
    void TearDown() override {
        // The former handler comes back before anything else is torn down: the recorder refers to
        // `log`, which dies with the fixture, and must not be called after that.
        Platform::Engine::Debug::SetLogHandler(previousLog);
        gifts->Dispose();
        ScreenFixture::TearDown();
    }

    // The game context starts: the gifts are fetched.
    void Start() {
        // May be called again within one test. Each call makes a new listing and replaces what the
        // controller remembered.
        const auto fetched = gifts->ApplyGifts({});
        RunUntil([&] { return fetched.IsCompleted(); });
        fetched.Result();
    }
    // The board becomes idle: one pass of the idle pipeline. Runs until the gifts screen idles (then
    // returns the pass still running) or the pass ends.
    Platform::Async::Task<> Idle() {
        auto pass = flow->Handle(cts.Token());
        // Two endings are possible: with nothing to show the pass completes, otherwise it stays
        // open while the screen waits for input. Callers tell them apart by `IsCompleted` on the
        // returned pass.
        RunUntil([&] { return pass.IsCompleted() || ScreenIdle(); });
        if (ScreenIdle()) {
            // Gives the screen some more frames after its button first appears, before a test
            // reads its rows or clicks.
            RunFrames(30);
        }
        return pass;
    }
    [[nodiscard]] static bool ScreenIdle() {
        const auto* ok = Platform::Ui::UiPath::Find(kOk);
        // Requires the button to be active in the whole hierarchy, so a screen that still exists
        // but is hidden does not count as idle.
        return ok != nullptr && ok->ActiveInHierarchy();
    }
    void CloseWithOk(const Platform::Async::Task<>& pass) {
        // A failed assertion leaves only this helper, not the calling test, which goes on with its
        // own checks.
        ASSERT_TRUE(ClickPath(kOk));
        RunUntil([&] { return pass.IsCompleted(); });
        pass.Result();
    }
    [[nodiscard]] std::vector<Row> ShownRows() const {
        std::vector<Row> rows;
        const auto* root = Platform::Ui::UiPath::Find(kScreen);
        if (root == nullptr) {
            // No screen and a screen without rows both give an empty list. The table test relies
            // on this for skipped gifts.
            return rows;
        }
        const auto* screen = root->GetComponent<UI::GiftsRewardsUIRoot>();
        for (const auto& presenter : screen->RewardCollectionPresenter->Presenters()) {
            rows.push_back(presenter->GetReward());
        }
        return rows;
    }
    [[nodiscard]] std::vector<std::string> GiftBox() const {
        std::vector<std::string> ids;
        // Loops over the optional sub-save: the body runs once when it is present, and without it
        // the result stays empty.
        for (const auto& box : save->save->GiftBoxSave()) {
            ids = box->ItemIDs();
        }
        return ids;
    }
    [[nodiscard]] int32_t Gems() { return save->General().Gems(); }
    [[nodiscard]] bool Logged(const std::string& text) const {
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    std::shared_ptr<FakeGiftServer> server = std::make_shared<FakeGiftServer>();
    std::shared_ptr<Testing::MemorySaveController> save = std::make_shared<Testing::MemorySaveController>();
    // The catalogue knows only "Chest1" and "Energy2", so an item gift with another identifier
    // cannot be resolved.
    std::shared_ptr<Items::ItemSettingsAggregate> items = std::make_shared<Items::ItemSettingsAggregate>(
        std::vector<std::shared_ptr<Gameplay::Data::ItemData>>{Item("Chest", 1), Item("Energy", 2)});
    // Members are initialised in declaration order, and `flow` takes `bus`, so `bus` has to stay
    // above it. The same holds for `log` and `recorder`.
    std::shared_ptr<Gameplay::GameplayEventsController> bus =
        std::make_shared<Gameplay::GameplayEventsController>(
            blocks, std::make_shared<Platform::Async::CancellationToken>(cts.Token()));
    std::shared_ptr<ApplicationFlow::ApplicationFlowController> flow =
        std::make_shared<ApplicationFlow::ApplicationFlowController>(bus, blocks);
    std::shared_ptr<Platform::Di::Container> sceneContainer = Platform::Di::Container::Create();
    std::shared_ptr<GiftBoxBoard> board;
    std::shared_ptr<GiftsController> gifts;
    std::vector<std::string> log;
    std::shared_ptr<LogRecorder> recorder = std::make_shared<LogRecorder>(log);
    std::shared_ptr<Platform::Engine::IEngineLogHandler> previousLog;
};

TEST_F(GiftsTest, StartOnlyFetchesAndAnIdlePointWithoutGiftsAsksNothing) {
    server->held = {Gift("Gems", 5, "resource")};
    Start();
    EXPECT_EQ(server->listings, 1);
    // Fetching neither consumes nor credits: the gems stay at 30 and no save command runs until an
    // idle pass.
    EXPECT_EQ(server->consumes, 0);
    EXPECT_EQ(Gems(), 30);
    EXPECT_EQ(save->commands, 0);

    server->held.clear();
    Start();  // a restart: what was fetched before is forgotten
    const auto pass = Idle();
    EXPECT_TRUE(pass.IsCompletedSuccessfully());
    // With an empty list the controller does not even send the consume call, and the screen is not
    // created.
    EXPECT_EQ(server->consumes, 0);
    EXPECT_EQ(Platform::Ui::UiPath::Find(kScreen), nullptr);

    // A missing connection also leaves the list empty, although the server holds a gift.
    server->connected = false;
    server->held = {Gift("Gems", 5, "resource")};
    Start();
    EXPECT_TRUE(gifts->Gifts().empty());
}

// The game plays on without the server: the gifts wait there for the next start.
TEST_F(GiftsTest, AFailedFetchStartsTheGameWithoutGifts) {
    server->held = {Gift("Gems", 5, "resource")};
    server->failListing = true;
    const auto fetched = gifts->ApplyGifts({});
    RunUntil([&] { return fetched.IsCompleted(); });
    // The server's task is faulted, yet the controller's own succeeds: the error is logged and
    // swallowed, so it cannot stop the start sequence.
    EXPECT_TRUE(fetched.IsCompletedSuccessfully());
    EXPECT_TRUE(gifts->Gifts().empty());
    EXPECT_TRUE(Logged("unavailable"));
    const auto pass = Idle();
    EXPECT_TRUE(pass.IsCompletedSuccessfully());
    EXPECT_EQ(server->consumes, 0);
}

// Each gift alone: what it credits, the row it shows (none: skipped) and the warning it leaves.
TEST_F(GiftsTest, EachGiftIsCreditedAsItsTypeAndIdentifierSay) {
    struct Case {
        GiftModel gift;
        // An empty `rows` means that the gift is skipped, and then no screen is expected either.
        std::vector<Row> rows;
        int32_t gems;
        std::string resources;  // the "CUR_Wood" balance or "" when untouched
        std::vector<std::string> giftBox;
        std::string warning;
    };
    const std::vector<std::string> before{"Chest1"};
    // Three "Energy2" go in front of the existing "Chest1", one entry per unit. An amount of zero
    // still shows its row but adds nothing, and an empty identifier shows a row of kind None
    // without a warning. Unknown identifiers, negative amounts and unknown gift types are skipped
    // with a warning. The lower-case "gems" is unknown because matching respects case.
    const std::vector<Case> cases = {
        {Gift("CUR_Wood", 2, "resource"), {Row("CUR_Wood", 2, Kind::Res)}, 30, "2", before, ""},
        {Gift("RES_Stone", 5, "resource"), {Row("RES_Stone", 5, Kind::Res)}, 30, "", before, ""},
        {Gift("Gems", 5, "resource"), {Row("Gems", 5, Kind::Gem)}, 35, "", before, ""},
        {Gift("gems", 5, "resource"), {}, 30, "", before, "Unexpected identifier: gems"},
        {Gift("Energy2", 3, "item"),
         {Row("Energy2", 3, Kind::Item)},
         30,
         "",
         {"Energy2", "Energy2", "Energy2", "Chest1"},
         ""},
        {Gift("Energy2", 0, "item"), {Row("Energy2", 0, Kind::Item)}, 30, "", before, ""},
        {Gift("", 7, "resource"), {Row("", 7, Kind::None)}, 30, "", before, ""},
        {Gift("Nope1", 1, "item"), {}, 30, "", before, "Unexpected identifier: Nope1"},
        {Gift("Gems", -4, "resource"), {}, 30, "", before, "Negative gift amount: -4"},
        {Gift("Gems", 5, "coupon"), {}, 30, "", before, "Unexpected gift type: coupon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gift.Id + " " + std::to_string(c.gift.Amount) + " " + c.gift.Type);
        // All cases share one fixture, so gems, resources, gift box and log go back to their
        // starting state before each. Without this, the 35 gems of one case would carry over into
        // the next.
        save->General().SetGems(30);
        save->Document().SetPlayerResourcesSave(std::make_shared<GameSave::PlayerResourcesSave>());
        for (auto& box : save->save->GiftBoxSave()) {
            box->ItemIDs() = before;
        }
        log.clear();
        server->held = {c.gift};
        Start();
        const auto pass = Idle();
        EXPECT_EQ(ShownRows(), c.rows);
        // A skipped gift leaves the pass completed already, and there is no button to click. With
        // a row on screen the pass waits here until it is closed.
        if (!pass.IsCompleted()) {
            CloseWithOk(pass);
        }
        EXPECT_TRUE(pass.IsCompletedSuccessfully());
        EXPECT_EQ(server->consumes > 0, true);
        EXPECT_EQ(Gems(), c.gems);
        // Reads the serialised sub-save, so the balance is checked in the form in which it is
        // stored. For "CUR_Wood" with amount 2 the text must contain "CUR_Wood":2.
        const std::string resources = save->SubSaveJson("playerResourcesSave");
        if (c.resources.empty()) {
            EXPECT_EQ(resources.find("CUR_Wood"), std::string::npos) << resources;
        } else {
            EXPECT_NE(resources.find("\"CUR_Wood\":" + c.resources), std::string::npos) << resources;
        }
        EXPECT_EQ(GiftBox(), c.giftBox);
        if (c.warning.empty()) {
            // A gift that is credited or shown must not leave a warning from the rejected kinds.
            EXPECT_FALSE(Logged("Unexpected") || Logged("Negative"));
        } else {
            EXPECT_TRUE(Logged(c.warning)) << (log.empty() ? "nothing logged" : log.front());
        }
    }
}

TEST_F(GiftsTest, ABatchIsOneScreenInServerOrderOneChangeWrittenAtOnce) {
    // The second gift is deliberately invalid. It has to drop out alone, leaving the other three
    // in the server's order.
    server->held = {Gift("Gems", 25, "resource"), Gift("gems", 5, "resource"), Gift("Energy2", 3, "item"),
                    Gift("Coins", 10, "resource")};
    Start();
    const auto pass = Idle();
    EXPECT_EQ(ShownRows(), (std::vector<Row>{Row("Gems", 25, Kind::Gem), Row("Energy2", 3, Kind::Item),
                                             Row("Coins", 10, Kind::Money)}));
    // Credited before the screen shows, in one change, and written now rather than after the debounce.
    EXPECT_EQ(Gems(), 55);
    // One command for three credited gifts means that they reach the save together, never half
    // applied. 30 gems plus 25 gives the 55 above.
    EXPECT_EQ(save->commands, 1);
    EXPECT_EQ(save->saveRequests, 1);
    EXPECT_EQ(save->Uploads(), 1);
    // The gift box is redrawn only once the screen has closed, although its items were added to
    // the save earlier.
    EXPECT_EQ(board->redraws, 0);
    CloseWithOk(pass);
    EXPECT_EQ(board->redraws, 1);
    EXPECT_TRUE(gifts->Gifts().empty());

    // Nothing is credited twice: the next idle point finds nothing to do.
    const auto next = Idle();
    EXPECT_TRUE(next.IsCompletedSuccessfully());
    // The count stays at 1: the list was emptied by the first pass, so the second does not call
    // the server.
    EXPECT_EQ(server->consumes, 1);
    EXPECT_EQ(Gems(), 55);
}

TEST_F(GiftsTest, ARefusedConsumeCreditsNothingAndTheNextIdlePointTriesAgain) {
    server->held = {Gift("Gems", 5, "resource")};
    Start();
    // Set after `Start`, so the fetch has succeeded and the controller holds a gift when the
    // consume is refused.
    server->refuseConsume = true;
    const auto failed = Idle();
    ASSERT_TRUE(failed.IsCompleted());
    // Unlike a failed fetch, a refused consume faults the pass. The gift stays remembered, and
    // neither the save nor the screen is touched.
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_EQ(Gems(), 30);
    EXPECT_EQ(save->commands, 0);
    EXPECT_EQ(gifts->Gifts().size(), 1u);
    EXPECT_EQ(Platform::Ui::UiPath::Find(kScreen), nullptr);

    server->refuseConsume = false;
    // No new fetch comes in between: the retry works from the list that the failed pass kept.
    const auto pass = Idle();
    EXPECT_EQ(ShownRows(), (std::vector<Row>{Row("Gems", 5, Kind::Gem)}));
    CloseWithOk(pass);
    EXPECT_EQ(Gems(), 35);
}

// Only what the server let this session take is credited (another session took the rest first).
TEST_F(GiftsTest, OnlyTheGiftsTheConsumeAnswerNamesAreCredited) {
    server->held = {Gift("Gems", 5, "resource"), Gift("Coins", 10, "resource")};
    Start();
    // The controller has fetched two gifts, but the consume will now answer with the coins alone.
    // The gems must stay at 30, which shows that crediting follows the answer and not the fetched
    // list.
    server->listed = {Gift("Coins", 10, "resource")};
    const auto pass = Idle();
    EXPECT_EQ(ShownRows(), (std::vector<Row>{Row("Coins", 10, Kind::Money)}));
    CloseWithOk(pass);
    EXPECT_EQ(Gems(), 30);
}

// The board is idle before the start sequence has its answer: that idle point waits for it and grants.
TEST_F(GiftsTest, AnIdlePointDuringTheFetchGrantsOnceTheGiftsAreThere) {
    server->held = {Gift("Gems", 5, "resource")};
    server->holdListing = true;
    const auto start = gifts->ApplyGifts({});
    // Started by hand, because `Idle` would run frames until the pass ends or the screen shows,
    // and neither can happen while the listing is held back.
    auto pass = flow->Handle(cts.Token());
    RunFrames(5);
    // Five frames on, the pass is still waiting and has consumed nothing. Had it treated the
    // unfinished fetch as an empty list, it would have completed here.
    EXPECT_FALSE(pass.IsCompleted());
    EXPECT_EQ(server->consumes, 0);

    // Answers the fetch. The start and the waiting pass both continue from this one result.
    server->heldListing.TrySetResult(
        std::shared_ptr<const OnlinePlay::IGiftResponse>(std::make_shared<HeldGifts>(server->held)));
    RunUntil([&] { return ScreenIdle() || pass.IsCompleted(); });
    RunFrames(30);
    EXPECT_TRUE(start.IsCompletedSuccessfully());
    // The pass is now held open by the screen, not by the fetch, and needs the click below to
    // finish.
    ASSERT_FALSE(pass.IsCompleted());
    EXPECT_EQ(ShownRows(), (std::vector<Row>{Row("Gems", 5, Kind::Gem)}));
    CloseWithOk(pass);
    EXPECT_EQ(Gems(), 35);
}

TEST_F(GiftsTest, OkBackgroundAndBackCloseTheScreenAlike) {
    for (const std::string how : {"ok", "background", "back"}) {
        SCOPED_TRACE(how);
        server->held = {Gift("Gems", 1, "resource")};
        Start();
        // The board lives through all three rounds, so each round compares against the count
        // before it.
        const int redraws = board->redraws;
        const auto pass = Idle();
        // Stops the test if no screen came up, since the tap and the back key would then have
        // nothing to close.
        ASSERT_TRUE(ScreenIdle());
        if (how == "ok") {
            ASSERT_TRUE(ClickPath(kOk));
        } else if (how == "background") {
            Tap(Platform::Engine::Vector2(40, 40));
        } else {
            backKey->pressed.Invoke();
        }
        RunUntil([&] { return pass.IsCompleted(); });
        EXPECT_TRUE(pass.IsCompletedSuccessfully());
        EXPECT_EQ(board->redraws, redraws + 1);
        // The pass may complete while the screen is still going away, so a few more frames run
        // before its absence is checked.
        RunFrames(10);
        EXPECT_FALSE(ScreenIdle());
    }
}

TEST_F(GiftsTest, IdentifiersResolveCaseSensitively) {
    EXPECT_EQ(GiftsController::ResolveResourceReward("Gems"), Kind::Gem);
    EXPECT_EQ(GiftsController::ResolveResourceReward("Coins"), Kind::Money);
    EXPECT_EQ(GiftsController::ResolveResourceReward("Energy"), Kind::Energy);
    EXPECT_EQ(GiftsController::ResolveResourceReward("Experience"), Kind::Exp);
    // Names starting with "CUR_" or "RES_" resolve to the general resource kind, whatever follows
    // in these samples. The four names above have a kind of their own.
    EXPECT_EQ(GiftsController::ResolveResourceReward("CUR_ToolBoxPiece"), Kind::Res);
    EXPECT_EQ(GiftsController::ResolveResourceReward("RES_BingoBalls"), Kind::Res);
    // Covers wrong case, a prefix without its underscore, a prefix in lower case and an empty
    // name. The empty one throws here, while a gift with an empty identifier gets a row of kind
    // None, so the granting code must treat it apart.
    for (const std::string bad : {"coins", "CUR", "cur_Wood", ""}) {
        try {
            (void)GiftsController::ResolveResourceReward(bad);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << bad << " resolved";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "Unexpected identifier: " + bad);
        }
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gifts
