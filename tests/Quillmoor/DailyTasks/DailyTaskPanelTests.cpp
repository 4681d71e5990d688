/*
 * Tests the daily task card, the popup that hosts it and the chest popup for its rewards, with
 * fakes for the chain, the board and the clock. The base fixture loads three tasks and a few
 * items, and Card() builds a card, gives it the services and binds it to the chain. Tests then
 * change the fakes, refresh the card or pump frames, and read the resulting texts, sprites and
 * scales. The fakes are shared with the cards, so their state has to be set before the setup or
 * refresh that should show it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../Gameplay/Tasks/TaskTestSupport.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/DailyTasks/DailyTaskPresenter.h"
#include "Quillmoor/DailyTasks/DailyTaskRewardView.h"
#include "Quillmoor/DailyTasks/DailyTaskView.h"
#include "Quillmoor/DailyTasks/DailyTaskViewProxy.h"
#include "Quillmoor/DailyTasks/DailyTaskViewTemplate.h"
#include "Quillmoor/DailyTasks/OutOfDailysPresenter.h"
#include "Quillmoor/Events/IEventMetaPresenter.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Signals/PlaySoundSignal.h"
#include "Quillmoor/Gameplay/Tasks/DailyTaskCompleteButtonPressSignal.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskChainModel.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskDataRewardEntry.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/IDailyTaskDataConfig.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TaskSettingsAggregate.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/Items/UI/ItemIconPresenter.h"
#include "Quillmoor/PlayerResources/UI/RewardPresenter.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Support/FakeUIBlockController.h"
#include "Support/NullDailyTaskAggregate.h"
#include "Support/NullTaskManager.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::DailyTasks {
namespace {

using Gameplay::Tasks::TaskData;
using Gameplay::Tasks::DailyTasks::DailyTaskChainModel;
using Gameplay::Tasks::DailyTasks::IDailyTaskDataConfig;
using Platform::Engine::LogType;
using Platform::Engine::Vector3;
using Reward = PlayerResources::Rewards::PlayerRewardDefinition::RewardWithId;
using RewardType = PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum;
using Ids = std::vector<std::string>;

// A chain definition with a fixed id and task order. Rewards and active days stay empty and there
// is no level restriction, so nothing here limits when the chain runs.
class Config final : public IDailyTaskDataConfig {
public:
    Config(std::string id, Ids tasks) : id_(std::move(id)), tasks_(std::move(tasks)) {}
    [[nodiscard]] const std::string& Identifier() const override { return id_; }
    [[nodiscard]] const std::vector<std::string>& Tasks() const override { return tasks_; }
    [[nodiscard]] const std::vector<Gameplay::Tasks::DailyTasks::DailyTaskDataRewardEntry>& Rewards()
        const override {
        return rewards_;
    }
    [[nodiscard]] const std::vector<Platform::DayOfWeek>& ActiveDays() const override { return days_; }
    [[nodiscard]] Tarnwick::Common::Option<
        std::shared_ptr<const Quillmoor::Config::ILevelRestrictionConfigAttribute>>
    LevelRestriction() const override {
        return {};
    }

private:
    std::vector<Gameplay::Tasks::DailyTasks::DailyTaskDataRewardEntry> rewards_;
    std::vector<Platform::DayOfWeek> days_;
    std::string id_;
    Ids tasks_;
};

// One running chain "Bake" of three tasks; `done` of them completed. The chain's reward draw is `draw`.
class FakeDailies final : public Platform::Testing::NullDailyTaskAggregate {
public:
    // Switching `active` off hides the chain only here and in the active task below; GetModel()
    // and GetConfig() still return it.
    [[nodiscard]] Tarnwick::Common::Option<ModelPtr> GetActiveModel() const override {
        return active ? Tarnwick::Common::Option<ModelPtr>(model) : Tarnwick::Common::Option<ModelPtr>();
    }
    // The id is ignored here and in the other lookups, since there is just one chain.
    [[nodiscard]] ModelPtr GetModel(std::string_view /*id*/) const override { return model; }
    [[nodiscard]] Tarnwick::Common::Option<ConfigPtr> GetConfig(std::string_view /*id*/) const override {
        return ConfigPtr(config);
    }
    [[nodiscard]] int32_t GetCompletedTaskCount(std::string_view /*id*/) const override {
        return model->CompletedTaskCount();
    }
    [[nodiscard]] int32_t GetTotalTaskCount(std::string_view /*id*/) const override {
        return static_cast<int32_t>(config->Tasks().size());
    }
    // Hands out `draw` unchanged, so a test decides the exact rewards and no chance is involved.
    [[nodiscard]] Rewards GetSetOfRewardsFromConfig(std::string_view /*id*/) const override { return draw; }
    // The completed count doubles as the index of the current task: with 1 done it picks entry 1,
    // "Bake2". With all 3 done there is no current task, and the check on the count also keeps the
    // index inside the list.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<TaskData>> GetActiveModelsActiveTaskData()
        const override {
        if (!active || !settings || model->CompletedTaskCount() >= GetTotalTaskCount("")) {
            return {};
        }
        return settings->GetTaskByIdentifier(
            config->Tasks()[static_cast<std::size_t>(model->CompletedTaskCount())]);
    }
    // Compares with the last entry of the list, so it is true for "Bake3" whatever has been
    // completed. The list must not be empty.
    [[nodiscard]] bool IsLastTaskInDailyTaskChain(std::string_view /*dailyTaskId*/,
                                                  std::string_view taskIdentifier) const override {
        return taskIdentifier == config->Tasks().back();
    }

    std::shared_ptr<DailyTaskChainModel> model =
        std::make_shared<DailyTaskChainModel>("Bake", Platform::DateTime(2041, 3, 4, 23, 59, 59, 0));
    std::shared_ptr<Config> config = std::make_shared<Config>("Bake", Ids{"Bake1", "Bake2", "Bake3"});
    // Null until the fixture's Tasks() fills it; until then there is no active task.
    std::shared_ptr<Gameplay::Tasks::TaskSettingsAggregate> settings;
    bool active = true;
    Rewards draw;
};

// The board as far as the card asks: which wanted items it holds and whether the task can be completed.
class FakeBoardTasks final : public Platform::Testing::NullTaskManager {
public:
    bool CheckIfTaskComplete(const TaskPtr& /*task*/, bool /*updateVisual*/) override { return completable; }
    [[nodiscard]] std::vector<std::string> MatchedItemIds(const TaskPtr& /*task*/) override {
        return matched;
    }
    bool completable = false;
    // Duplicates count: "Tool1" twice means that the board holds two of them.
    Ids matched;
};

// Local Saturday 22:00 at five hours west of UTC, which is already Sunday 03:00 in UTC.
class WestClock final : public Tarnwick::Time::ITimeController {
public:
    [[nodiscard]] Platform::DateTime CurrentUtc() const override {
        return Platform::DateTime(2041, 3, 10, 3, 0, 0, 0, Platform::DateTimeKind::Utc);
    }
    [[nodiscard]] Platform::DateTime CurrentLocal() const override {
        return Platform::DateTime(2041, 3, 9, 22, 0, 0, 0, Platform::DateTimeKind::Local);
    }
};

// Splits the id into type and level by its last character: "Tool1" becomes type "Tool" and level
// 1. This works only for levels of one digit, as "Tool12" would become "Tool1" at level 2, and the
// id must not be empty.
std::shared_ptr<Gameplay::Data::ItemData> Item(const std::string& id) {
    auto item = std::make_shared<Gameplay::Data::ItemData>();
    item->Identifier = id;
    item->SetName(id);
    item->SetType(id.substr(0, id.size() - 1));
    item->SetLevel(id.back() - '0');
    return item;
}

// Returns the localization key where the text has one, so the checks don't depend on a language or
// on loaded translations. A text without the component is compared by its plain content.
std::string TermOf(const Platform::Ui::Text& text) {
    const auto* localize = text.GetGameObject().GetComponent<Platform::Localization::Localize>();
    return localize != nullptr ? localize->Term() : text.GetText();
}

// Shared ground for the card, popup and reward tests. The fakes are members, so each test starts
// with fresh ones, and changing them is how a test steers the card.
class DailyTaskPanelTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        container->Install<Platform::Di::SignalBusInstaller>();
        // Both signals are declared before the bus is used, since the sound subscription follows
        // right below and a test subscribes to the button press later.
        container->DeclareSignal<Gameplay::Signals::PlaySoundSignal>();
        container->DeclareSignal<Gameplay::Tasks::DailyTaskCompleteButtonPressSignal>();
        bus = container->Resolve<Platform::Di::SignalBus>();
        // The subscription is kept in a member so that `played` collects sounds during the whole
        // test, not just during the setup.
        sounds = bus->Subscribe<Gameplay::Signals::PlaySoundSignal>(
            [this](const Gameplay::Signals::PlaySoundSignal& signal) { played.push_back(signal.SoundType); });
        DailyTaskViewTemplate::RegisterTemplates();
        // The three rows supply the tasks that the fake chain lists as Bake1 to Bake3. The second
        // adds a coin cost to its two items, and the third wants five items, more than the tray's
        // four icons.
        Tasks(R"([{"Type": "Bake", "Level": 1, "WantedItems": ["Tool1"], "RewardCoins": 10},
                  {"Type": "Bake", "Level": 2, "WantedItems": ["Tool1", "Tool1"], "CompleteCost": 20, "RewardCoins": 20},
                  {"Type": "Bake", "Level": 3, "WantedItems": ["Tool1", "Tool2", "Plant1", "Tool2", "Plant1"]}])");
    }

    // Replaces the settings object as a whole. Call it before Card(), because Inject() passes on
    // the settings held at that moment.
    void Tasks(const char* rows) {
        dailies->settings = std::make_shared<Gameplay::Tasks::TaskSettingsAggregate>(
            Gameplay::Tasks::Testing::Catalogue(rows));
    }

    // A card from the shipped template, given its services (as the view's injection does) and the chain.
    DailyTaskPresenter& Card(int32_t done) {
        // Set before the card is bound, so its first drawing already shows this progress; Card(1)
        // has "Bake2" as its current task.
        dailies->model->SetCompletedTaskCount(done);
        // Each call adds another card under Root() and leaves earlier ones in place, so a test
        // should read the card it has just been given.
        auto* object = Platform::Engine::Object::Instantiate(
            *Platform::Engine::Resources::LoadTemplate(DailyTaskPresenter::TemplatePath), &Root());
        auto& card = *object->GetComponent<DailyTaskPresenter>();
        // The overload with the services comes before the one with the chain, because binding the
        // chain already draws the card from them.
        Inject(card);
        EXPECT_TRUE(card.Setup(dailies->model));
        return card;
    }

    // Reads the members as they are now. A test that replaces `backgrounds` has to make its card
    // afterwards to see the new catalogue.
    void Inject(DailyTaskPresenter& card) {
        card.Setup(nullptr, dailies, backgrounds, proxy, items, bus, dailies->settings, nullptr, nullptr,
                   blocks, clock, nullptr, board);
    }

    // Skips the tray's inactive spare icons and keeps the order of the others, so an index in the
    // result counts visible icons only.
    [[nodiscard]] static std::vector<Items::UI::ItemIconPresenter*> Shown(const DailyTaskPresenter& card) {
        std::vector<Items::UI::ItemIconPresenter*> shown;
        for (auto* icon : card.Icons()) {
            if (icon->GetGameObject().ActiveSelf()) {
                shown.push_back(icon);
            }
        }
        return shown;
    }

    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    std::shared_ptr<Platform::Di::SignalBus> bus;
    Platform::Subscription sounds;
    std::vector<Gameplay::SoundDefinitions::SoundType> played;
    std::shared_ptr<FakeDailies> dailies = std::make_shared<FakeDailies>();
    std::shared_ptr<FakeBoardTasks> board = std::make_shared<FakeBoardTasks>();
    std::shared_ptr<DailyTaskViewProxy> proxy = std::make_shared<DailyTaskViewProxy>();
    std::shared_ptr<Quillmoor::Testing::FakeUIBlockController> blocks =
        std::make_shared<Quillmoor::Testing::FakeUIBlockController>();
    std::shared_ptr<WestClock> clock = std::make_shared<WestClock>();
    // Empty by default, so a card has no picture of its own unless a test puts one in.
    std::shared_ptr<UI::SpriteCatalog> backgrounds = UI::SpriteCatalog::Create();
    // The items that the settings know. "Gone1" is absent, and the preview test uses it as a
    // reward that no longer has item data.
    std::shared_ptr<Items::ItemSettingsAggregate> items =
        std::make_shared<Items::ItemSettingsAggregate>(std::vector<std::shared_ptr<Gameplay::Data::ItemData>>{
            Item("Tool1"), Item("Tool2"), Item("Plant1"), Item("Chest1")});
};

// With one of three tasks done, the count reads 1/3 and the slider stands at a third, while the
// index text counts from one and names the current task, the second.
TEST_F(DailyTaskPanelTest, TheCardShowsTheChainsProgressAndItsCurrentTask) {
    auto& card = Card(1);

    EXPECT_EQ(card.CountText->GetText(), "1/3");
    EXPECT_EQ(card.TaskIndexText->GetText(), "2");
    EXPECT_FLOAT_EQ(card.ProgressSlider->Value(), 1.0F / 3.0F);
    EXPECT_EQ(TermOf(*card.NameText), "Tasks/Bake/Bake2/Title");
    EXPECT_EQ(proxy->Current(), &card) << "an injected card is the controller's target";
}

// The coin cost sits right after the last wanted item.
TEST_F(DailyTaskPanelTest, ACoinCostShowsAfterTheWantedItems) {
    // "Bake2" wants Tool1 twice and costs 20 coins, which makes two item icons and a third one
    // with a resource in place of an item.
    const auto shown = Shown(Card(1));

    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(shown[0]->ItemData()->ID(), "Tool1");
    EXPECT_EQ(shown[1]->ItemData()->ID(), "Tool1");
    EXPECT_EQ(shown[2]->ItemData(), nullptr);
    // An icon without a resource would give -1 here.
    EXPECT_EQ(shown[2]->resource().GetOrElse(-1), DailyTaskPresenter::CoinsResource);
    EXPECT_EQ(shown[2]->amountText->GetText(), "20");
}

TEST_F(DailyTaskPanelTest, EachMatchedBoardItemTicksOneIcon) {
    struct Case {
        Ids matched;
        std::vector<bool> ticks;
    };
    // The current task wants Tool1 twice. A single match must tick the first icon only, and a
    // Plant1 on the board ticks none because the task doesn't want it.
    for (const Case& c : {Case{{}, {false, false}}, Case{{"Tool1"}, {true, false}},
                          Case{{"Tool1", "Tool1"}, {true, true}}, Case{{"Plant1"}, {false, false}}}) {
        // Set before the card is built, since the ticks are drawn during its setup.
        board->matched = c.matched;
        const auto shown = Shown(Card(1));
        std::vector<bool> ticks;
        // Only the two item icons are compared; the third visible icon is the coin cost.
        for (std::size_t index = 0; index < 2; ++index) {
            ticks.push_back(shown[index]->checkMark->ActiveSelf());
        }
        EXPECT_EQ(ticks, c.ticks) << c.matched.size();
    }
}

// The tray holds four icons; a task wanting five gets a fifth like the first.
TEST_F(DailyTaskPanelTest, ATaskWantingMoreThanTheTrayHoldsShowsEveryItem) {
    // The third task has no coin cost, so exactly its five items are expected, in the order of the
    // row and with the duplicates kept.
    const auto shown = Shown(Card(2));

    Ids ids;
    for (const auto* icon : shown) {
        // An icon without item data adds an empty id, which makes the comparison fail instead of
        // dereferencing null.
        ids.push_back(icon->ItemData() ? icon->ItemData()->ID() : "");
    }
    EXPECT_EQ(ids, (Ids{"Tool1", "Tool2", "Plant1", "Tool2", "Plant1"}));
}

TEST_F(DailyTaskPanelTest, TheCompleteButtonFollowsTheBoardAtEachRefreshAndFiresTheSignal) {
    auto& card = Card(0);
    EXPECT_FALSE(card.CompleteTaskButton->Interactable());

    board->completable = true;
    EXPECT_FALSE(card.CompleteTaskButton->Interactable()) << "not while the card stays as it is";
    // The card asks the board only when it is drawn, so a change on the board reaches the button
    // through this call.
    card.UpdateVisuals();
    EXPECT_TRUE(card.CompleteTaskButton->Interactable());

    int pressed = 0;
    // Declared after the counter, so it is released first and the handler can't outlive the
    // variable it refers to.
    const auto subscription =
        bus->Subscribe<Gameplay::Tasks::DailyTaskCompleteButtonPressSignal>([&pressed] { ++pressed; });
    card.CompleteTaskButton->Press();
    EXPECT_EQ(pressed, 1);
}

TEST_F(DailyTaskPanelTest, AChainWithItsOwnPictureDropsTheGradient) {
    auto& plain = Card(0);
    EXPECT_TRUE(plain.BackgroundGradient->ActiveSelf());

    const auto picture = Platform::Ui::Sprite::Create("DailyTasks/Bakery");
    // The key is the chain's id. The catalogue is swapped before the second Card(), which passes
    // it on to the new card, and the first card has already been checked by then.
    backgrounds = UI::SpriteCatalog::Create({{"Bake", picture}});
    auto& pictured = Card(0);
    EXPECT_FALSE(pictured.BackgroundGradient->ActiveSelf());
    EXPECT_EQ(pictured.BackgroundImage->GetSprite(), picture);
    // White is the neutral tint and leaves the picture in its own colours.
    EXPECT_EQ(pictured.BackgroundImage->GetColor(), Platform::Ui::Color::White());
}

// The chains count local days: late on a Saturday west of UTC the card still says Saturday.
TEST_F(DailyTaskPanelTest, TheWeekdayIsTheLocalOne) {
    // The fake clock has Sunday in UTC and Saturday in local time, so a card that read the UTC
    // date would show the wrong day.
    auto& card = Card(0);

    EXPECT_EQ(TermOf(*card.DateText), "Date/Saturday/TwoWordAbbreviation");
}

TEST_F(DailyTaskPanelTest, APartTaskBlocksInputShrinksTheTaskAndBringsTheNextOneIn) {
    auto& card = Card(0);
    // The model is already one task ahead when the presentation starts, as after a real
    // completion. That is how the card knows which task to bring in, though it still shows the
    // finished one.
    dailies->model->SetCompletedTaskCount(1);

    auto presentation = card.PartTaskCompleted("Bake", "Bake1");
    // A check in the middle of the animation: the input block must be held and the button off
    // before the presentation has ended.
    RunFrames(10);
    EXPECT_EQ(blocks->HeldCount(), 1U);
    EXPECT_FALSE(card.CompleteTaskButton->Interactable());
    RunFrames(200);

    EXPECT_TRUE(presentation.IsCompleted());
    EXPECT_EQ(blocks->HeldCount(), 0U);
    // Compares the whole list, so a sound played twice fails as well.
    EXPECT_EQ(played, std::vector{Gameplay::SoundDefinitions::SoundType::DailyTaskComplete});
    // Back at full size, the task object now shows the second task.
    EXPECT_EQ(card.TaskObject->GetTransform().LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(card.TaskIndexText->GetText(), "2");
    EXPECT_FLOAT_EQ(card.ProgressSlider->Value(), 1.0F / 3.0F);
}

TEST_F(DailyTaskPanelTest, TheChainsLastTaskLeavesTheTaskOut) {
    auto& card = Card(2);
    // All three tasks are done, so there is no next one to bring in.
    dailies->model->SetCompletedTaskCount(3);

    auto presentation = card.PartTaskCompleted("Bake", "Bake3");
    RunFrames(200);

    EXPECT_TRUE(presentation.IsCompleted());
    // The shrink is the last step here, and the object stays at scale zero where an earlier task
    // would grow back.
    EXPECT_EQ(card.TaskObject->GetTransform().LocalScale(), Vector3(0, 0, 0));
}

// A card destroyed during its presentation gives the input back.
TEST_F(DailyTaskPanelTest, APresentationCutShortReleasesTheBlock) {
    auto& card = Card(0);
    // The result isn't needed, since the card is destroyed before the presentation can end in the
    // normal way.
    Platform::Async::Forget(card.PartTaskCompleted("Bake", "Bake1"));
    RunFrames(5);
    // The block must have been taken by now, or the final count of zero would prove nothing.
    ASSERT_EQ(blocks->HeldCount(), 1U);

    // From here on `card` refers to a destroyed object and must not be used; the frames that
    // follow let the running presentation wind up.
    Platform::Engine::Object::DestroyImmediate(&card.GetGameObject());
    RunFrames(5);

    EXPECT_EQ(blocks->HeldCount(), 0U);
}

TEST_F(DailyTaskPanelTest, APreviewWithoutItemsSaysSoAndShowsNothing) {
    auto& card = Card(0);
    // Money is no item and "Gone1" is not among the known items, so nothing is left to preview
    // although the draw isn't empty.
    dailies->draw = {Reward("", 50, RewardType::Money), Reward("Gone1", 1, RewardType::Item)};

    card.OnRewardButtonPressed();

    EXPECT_EQ(Logs().Count(LogType::Exception, "Rewards contained no valid item data."), 1);
}

// The proxy holds the card weakly: once it is gone both presentations are done at once.
TEST_F(DailyTaskPanelTest, TheProxyWithoutALiveCardCompletesAtOnce) {
    // Building the card has made it the proxy's current one, so the null below comes from its
    // destruction and not from a proxy that was never set.
    auto& card = Card(0);
    Platform::Engine::Object::DestroyImmediate(&card.GetGameObject());

    EXPECT_EQ(proxy->Current(), nullptr);
    EXPECT_TRUE(proxy->PartTaskCompleted("Bake", "Bake1").IsCompleted());
    EXPECT_TRUE(proxy->DailyTaskCompleted({}, {}).IsCompleted());
    // Without a card to ask, the proxy answers with a fixed point, so a caller still gets a
    // position it can use.
    EXPECT_EQ(proxy->GetTaskUIPosition(), Vector3(540, 960, 0));
}

// An event element wanting its own resources in the header.
class FakeEventElement final : public Platform::Engine::Component, public Events::IEventMetaPresenter {
public:
    // An empty optional means that the element has no wish for the header, which is different from
    // wanting an empty list.
    [[nodiscard]] std::optional<std::vector<std::string>> GetResourceHeaderOverride() const override {
        return wanted;
    }
    std::optional<std::vector<std::string>> wanted;
};

// Adds the popup around the card. Here the view creates the cards itself, so the tests open and
// close it and do not call Card().
class DailyTaskViewTest : public DailyTaskPanelTest {
protected:
    void SetUp() override {
        DailyTaskPanelTest::SetUp();
        view = &DailyTaskViewTemplate::Build(Root());
        // The same fakes that the base fixture holds are bound, so a card made by the view reads
        // the state that the test changes. The base setup has to run first because the task
        // settings bound below come from it.
        container->BindInstance<Gameplay::Tasks::DailyTasks::IDailyTaskAggregate>(dailies);
        container->BindInstance<DailyTaskViewProxy>(proxy);
        container->BindInstance<Items::IItemSettingsAggregate>(items);
        container->BindInstance<Gameplay::Tasks::ITaskSettingsAggregate>(dailies->settings);
        container->BindInstance<Gameplay::Tasks::ITaskManager>(board);
        view->Setup(nullptr, dailies, *container, nullptr, clock);
    }

    // The frame after the activation gives the view time to build the card or the countdown.
    void Open() {
        view->GetGameObject().SetActive(true);
        RunFrames(1);
    }
    void Close() { view->GetGameObject().SetActive(false); }

    // Counts the card components below the container, so a second card left by a repeated opening
    // shows up even though view->Card() returns just one.
    [[nodiscard]] int Cards() const {
        return static_cast<int>(view->DailyTaskContainer->GetGameObject()
                                    .GetComponentsInChildren<DailyTaskPresenter>(true)
                                    .size());
    }

    DailyTaskView* view = nullptr;
};

TEST_F(DailyTaskViewTest, TwoOpeningsReuseOneCard) {
    Open();
    auto* first = view->Card();
    ASSERT_NE(first, nullptr);
    Close();
    // Changed while the popup is closed. The reused card must read "1/3" afterwards, which shows
    // that an opening draws it again and doesn't just make it visible.
    dailies->model->SetCompletedTaskCount(1);
    Open();

    EXPECT_EQ(view->Card(), first);
    EXPECT_EQ(Cards(), 1);
    EXPECT_EQ(first->CountText->GetText(), "1/3");
    EXPECT_EQ(first->GetGameObject().Name(), DailyTaskPresenter::InstanceName);
}

TEST_F(DailyTaskViewTest, WithoutAChainOrItsTaskTheCountdownShows) {
    struct Case {
        bool active;
        int32_t done;
    };
    // Two ways to have nothing to show: no active chain, and a chain with 3 of 3 tasks done, for
    // which the fake returns no current task.
    for (const Case& c : {Case{false, 0}, Case{true, 3}}) {
        dailies->active = c.active;
        dailies->model->SetCompletedTaskCount(c.done);
        Open();
        EXPECT_EQ(view->Card(), nullptr) << c.active;
        EXPECT_EQ(Cards(), 0) << c.active;
        ASSERT_NE(view->OutOfDailies(), nullptr) << c.active;
        Close();
    }
    // Goes on with the same view, so the countdown from the last round has to be removed and not
    // only covered by the card.
    dailies->active = true;
    dailies->model->SetCompletedTaskCount(0);
    Open();
    EXPECT_NE(view->Card(), nullptr);
    EXPECT_EQ(view->OutOfDailies(), nullptr) << "the countdown goes when a chain runs";
}

TEST_F(DailyTaskViewTest, AnEventElementTakesThePlaceOfTheDailyContainerWhileItIsThere) {
    Open();
    // A prototype that the view builds its element from. It stays in the test's hands and is
    // destroyed at the end.
    auto* prototype = Platform::Engine::GameObject::Create("Element");
    prototype->AddComponent<Platform::Ui::RectTransform>();
    prototype->AddComponent<FakeEventElement>();
    auto& element = view->AddElementFromTemplate(*prototype);
    view->UpdateContainersActivity();

    // The created element carries the plain name of its prototype, with no suffix.
    EXPECT_EQ(element.Name(), "Element");
    EXPECT_FALSE(view->DailyTaskContainer->GetGameObject().ActiveSelf());
    EXPECT_TRUE(view->EventsContainer->GetGameObject().ActiveSelf());

    // Taken off the view before it is destroyed, because the call needs a reference to the living
    // component.
    view->UninstallResource(*element.GetComponent<FakeEventElement>());
    Platform::Engine::Object::DestroyImmediate(&element);
    // The containers are brought up to date by this call after an element has come or gone, and
    // with the last element gone the daily container returns.
    view->UpdateContainersActivity();
    EXPECT_TRUE(view->DailyTaskContainer->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view->EventsContainer->GetGameObject().ActiveSelf());
    Platform::Engine::Object::DestroyImmediate(prototype);
}

TEST_F(DailyTaskViewTest, TheHeaderShowsEachWantedResourceOnceAtItsFirstPlace) {
    EXPECT_EQ(view->HeaderToDisplay(), (Ids{"experience", "energy", "money", "gems"})) << "the default";

    FakeEventElement first;
    first.wanted = Ids{"gems", "tickets"};
    FakeEventElement second;
    second.wanted = Ids{"coins", "gems"};
    FakeEventElement silent;
    // The order of registration decides the order in the header. "gems" is wanted by the first and
    // the third element and keeps the place the first gave it, and the silent one in between adds
    // nothing.
    view->RegisterEventMetaPresenter(first);
    view->RegisterEventMetaPresenter(silent);
    view->RegisterEventMetaPresenter(second);

    EXPECT_EQ(view->HeaderToDisplay(), (Ids{"gems", "tickets", "coins"}));
}

TEST_F(DailyTaskViewTest, TheBackButtonClosesThePopup) {
    Open();
    view->HandleAndroidBackButtonPressed();
    // Closing only deactivates the popup, so the object can still be read here and opened again.
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
}

// Tests the chest popup on its own, without a card. Present() returns a task that stays open until
// the player has opened the chest and tapped once more.
class DailyTaskRewardViewTest : public DailyTaskPanelTest {
protected:
    void SetUp() override {
        DailyTaskPanelTest::SetUp();
        DailyTaskViewTemplate::BuildRewardsPopup(Root());
        // Looked up by its name below Root(), so the template and PopupName have to agree.
        popup =
            Root().Find(DailyTaskRewardView::PopupName)->GetGameObject().GetComponent<DailyTaskRewardView>();
        // Gets the fixture's bus, so the sounds of the popup end up in `played`.
        popup->Setup(bus, nullptr);
    }

    // Taps a point on the screen and names no button, so the tap has to reach whatever takes it
    // there.
    void TapScreen() { Tap(Platform::Engine::Vector2(540, 960)); }

    DailyTaskRewardView* popup = nullptr;
};

TEST_F(DailyTaskRewardViewTest, AnEmptyChestOpensAndASecondTapCloses) {
    // A payload without rewards must still go through the whole sequence of chest, tap and
    // closing.
    auto reveal = popup->Present(DailyTaskRewardView::Payload{});
    RunFrames(60);
    EXPECT_TRUE(popup->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup->ChestImage->GetSprite(), popup->CloesdChest) << "it waits for a tap";

    TapScreen();
    // One and a half seconds at 60 frames a second, enough for the chest to open and the accept
    // button to grow to full size.
    RunFrames(90);
    EXPECT_EQ(popup->ChestImage->GetSprite(), popup->OpenChest);
    EXPECT_EQ(popup->ItemTray->ChildCount(), 0);
    EXPECT_EQ(popup->acceptButton->LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(played, std::vector{Gameplay::SoundDefinitions::SoundType::DailyTaskChainComplete});
    // The open chest alone doesn't finish the reveal; a caller waiting on it goes on only after
    // the closing tap.
    EXPECT_FALSE(reveal.IsCompleted());

    TapScreen();
    RunFrames(60);
    EXPECT_TRUE(reveal.IsCompleted());
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
}

TEST_F(DailyTaskRewardViewTest, TheRewardsFlyOutInOrderAndLandInTheirSlots) {
    // An item, an amount of money and an item with amount 0, so both the order of the slots and
    // the rule for the amount text can be checked.
    const DailyTaskRewardView::Payload payload{{Reward("Chest1", 1, RewardType::Item),
                                                Reward("", 50, RewardType::Money),
                                                Reward("Tool1", 0, RewardType::Item)}};
    auto reveal = popup->Present(payload);
    RunFrames(60);
    TapScreen();
    // The chest drops and opens (0.85 s), then the first reward leaves.
    RunFrames(60);
    // Looks the slot up at each call, so it always reads the current state. The index follows the
    // order of the payload.
    auto image = [this](int index) {
        return popup->ItemTray->GetChild(index)
            ->GetGameObject()
            .GetComponent<RewardPresenter>()
            ->rewardImage.Get();
    };
    EXPECT_TRUE(image(0)->GetGameObject().ActiveSelf());
    // Sixty frames after the tap are 1 s. The first reward left at about 0.85 s and the third
    // follows at about 1.55 s, so it is still hidden.
    EXPECT_FALSE(image(2)->GetGameObject().ActiveSelf()) << "the last leaves 0.7 s after the first";
    // Brings the time since the tap to 3 s, by which all three must have landed.
    RunFrames(120);

    for (int index = 0; index < 3; ++index) {
        EXPECT_TRUE(image(index)->GetGameObject().ActiveSelf()) << index;
        // Local zero is the place of the slot itself, so the image has flown all the way in and
        // not just close to it.
        EXPECT_EQ(image(index)->GetTransform().LocalPosition(), Vector3(0, 0, 0)) << index;
        EXPECT_EQ(image(index)->GetTransform().LocalScale(), Vector3(1, 1, 1)) << index;
    }
    auto amount = [this](int index) {
        return popup->ItemTray->GetChild(index)
            ->GetGameObject()
            .GetComponent<RewardPresenter>()
            ->amountText.Get();
    };
    // The money reward has no item id but an amount of 50, so its text must be visible.
    EXPECT_TRUE(amount(1)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(amount(2)->GetGameObject().ActiveSelf()) << "an amount of 0 shows no text";
    // All rewards have landed, so this tap closes the popup and completes the reveal.
    TapScreen();
    RunFrames(60);
    EXPECT_TRUE(reveal.IsCompleted());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::DailyTasks
