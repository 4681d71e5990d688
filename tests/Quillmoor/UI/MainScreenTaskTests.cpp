/*
 * Runs the main screen over small task catalogues and saves, and checks the task card in the info
 * bar, the switch between board and town, and what each switch reports. SetUp prepares recording
 * popups and a signal bus; Build then creates the task world, the InfoManager, the card and the
 * background from JSON given by the test. Screen adds a task screen and must follow Build, because
 * it sets the InfoManager up a second time with Build's objects. Popup calls, map view signals and
 * tutorial notices land in vectors that the tests compare.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/BindingBuilder.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Gameplay/Characters/CharacterAggregate.h"
#include "Quillmoor/Gameplay/Characters/CharacterConfig.h"
#include "Quillmoor/Gameplay/PromptTutorial/Tutorial.h"
#include "Quillmoor/Gameplay/Signals/MetaScreenOpened.h"
#include "Quillmoor/Gameplay/Tasks/TaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainConfig.h"
#include "Quillmoor/Gameplay/Tasks/TaskTestSupport.h"
#include "Quillmoor/Gameplay/Tasks/UI/DeliveryRequestPopup.h"
#include "Quillmoor/Gameplay/Tasks/UI/ItemRequirementCollectionPresenter.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/PlayerResources/UI/ResourceCollectionPresenter.h"
#include "Quillmoor/UI/BackgroundPresenter.h"
#include "Quillmoor/UI/Core/IPresentable.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/InfoManager.h"
#include "Quillmoor/UI/InfoTaskCardPresenter.h"
#include "Quillmoor/UI/InfoTaskCardTemplate.h"
#include "Quillmoor/VisualProgression/TaskCard.h"
#include "Quillmoor/VisualProgression/TaskPopup.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::UI {
namespace {

using Gameplay::Tasks::Testing::TaskWorld;
using Platform::Engine::GameObject;

// Lets a test choose whether a tutorial is running, and keeps each notice of the town opening
// (true) or closing (false) in order.
class SettableTutorial final : public Gameplay::PromptTutorial::Tutorial {
public:
    [[nodiscard]] bool InTutorialAtAll() const override { return inTutorialAtAll; }
    void MetaScreenOpened(bool opened) override { notices.push_back(opened); }
    bool inTutorialAtAll = false;
    std::vector<bool> notices;
};

// Stands in for a popup. It writes its object's name to the shared list and returns a finished
// task, so code that waits for the popup can go on without a frame being run.
class RecordingPresentable final : public Platform::Engine::Component, public IPresentable<> {
public:
    Platform::Async::Task<> Present(std::any /*payload*/) override {
        steps->push_back("show " + GetGameObject().Name());
        return Platform::Async::Task<>::CompletedTask();
    }
    // Points at the fixture's list and must be set before Present, which dereferences it
    // unchecked.
    std::vector<std::string>* steps = nullptr;
};

// The main screen over a small task catalogue and save: the info bar's card,
// the two views, the task screen's two halves and the background.
class MainScreenTaskTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The popups are placed under the parent name that UIController defines, and before the
        // controller is created, so that they are there when it looks for them.
        auto* popups = GameObject::Create(UIController::PopupParentName, &Root());
        popups->AddComponent<Platform::Ui::RectTransform>().Stretch();
        for (const char* name : {"ConversationPopup", Gameplay::Tasks::UI::DeliveryRequestPopup::PopupName}) {
            auto* popup = GameObject::Create(name, &popups->GetTransform());
            popup->SetActive(false);
            popup->AddComponent<RecordingPresentable>().steps = &steps;
        }
        ui = UIController::Factory().Create();
        busContainer_ = Platform::Di::Container::Create();
        busContainer_->Install<Platform::Di::SignalBusInstaller>();
        // The signal is declared before the bus is resolved and subscribed to; the bus has to know
        // a signal type before it is used.
        busContainer_->DeclareSignal<Gameplay::Signals::MetaScreenOpened>();
        bus = busContainer_->Resolve<Platform::Di::SignalBus>();
        ui->Setup(*busContainer_);
        opened_ = bus->Subscribe<Gameplay::Signals::MetaScreenOpened>(
            [this](const Gameplay::Signals::MetaScreenOpened& signal) {
                // Records the flag of each signal: true for the normal map, false when the
                // renovation view is shown instead.
                mapViews.push_back(signal.OnNormalMapView);
            });
    }

    void TearDown() override {
        // The handler captures the fixture, so the subscription ends before anything else is taken
        // down.
        opened_.Dispose();
        // The static instance points at an object of this test's scene and would dangle in the
        // next test.
        VisualProgression::TaskPopup::instance = nullptr;
        // A world exists only once a test has called Build. Its manager object is destroyed here
        // directly, before the UI scene goes.
        if (world_ && world_->manager != nullptr) {
            Platform::Engine::Object::DestroyImmediate(&world_->manager->GetGameObject());
        }
        UiFixture::TearDown();
        Platform::Engine::Resources::Clear();
    }

    // Takes the task catalogue as JSON rows and the task save as JSON. A test may call it
    // repeatedly: the previous task manager is destroyed first, but the InfoManager and the card
    // from the earlier call stay in the scene until the test removes them.
    void Build(const char* rows, const std::string& taskSave) {
        if (world_ && world_->manager != nullptr) {
            Platform::Engine::Object::DestroyImmediate(&world_->manager->GetGameObject());
        }
        world_ = std::make_unique<TaskWorld>(rows, taskSave);
        world_->Build();
        world_->manager->LoadFromPrefs();
        auto chains = std::make_shared<Gameplay::Tasks::TaskChainConfig>();
        // Only the Move chain has its second flag set, and the house warming test depends on that.
        // The chains A, B and C used elsewhere have no settings here.
        chains->TaskChainSettings = {{"Build", true, false, "Marla"}, {"Move", false, true, "Marla"}};
        auto characters = std::make_shared<Gameplay::Characters::CharacterAggregate>(
            std::make_shared<Gameplay::Characters::CharacterConfig>());
        auto* scripts = GameObject::Create("SceneScripts", &Root());
        // The tutorial and the InfoManager share one object, so destroying that object removes
        // both.
        tutorial = &scripts->AddComponent<SettableTutorial>();
        info = &scripts->AddComponent<InfoManager>();
        grid = GameObject::Create("Grid", &Root());
        meta = GameObject::Create("Meta", &Root());
        info->gridView = grid;
        info->metaView = meta;
        card = &InfoTaskCardTemplate::Build(Root());
        card->Setup(
            std::make_shared<Gameplay::Tasks::TaskAggregate>(nullptr, world_->settings, world_->saves),
            world_->controller, characters,
            std::make_shared<Gameplay::Tasks::TaskChainAggregate>(chains, characters), nullptr,
            std::make_shared<Items::ItemSettingsAggregate>(world_->items), ui, nullptr, nullptr,
            world_->controller);
        info->taskInfo = &card->GetGameObject();
        // Starts without a task screen; a test that needs one calls Screen, which repeats this
        // set-up with it.
        SetUpInfo(nullptr);
        // The world borrows the InfoManager, which belongs to the scene, and gets it before
        // SetUpManager runs.
        world_->infoManager = Platform::Di::NonOwning<IInfoManager>(info);
        world_->SetUpManager();

        auto& backdrop = Platform::Ui::UiFactory::CreateImage(Root(), "Backdrop", {10, 10});
        background = &GameObject::Create("Background", &Root())->AddComponent<BackgroundPresenter>();
        // Index 1 is the town, with the boards on either side; the view tests compare against
        // these positions.
        for (const char* key : {"Backgrounds/Board1", "Backgrounds/Town", "Backgrounds/Board2"}) {
            background->Backgrounds.push_back(Platform::Ui::Sprite::Create(key));
        }
        background->BackgroundImage = &backdrop;
    }

    // The main screen's services, with the task screen it switches.
    void SetUpInfo(const std::shared_ptr<VisualProgression::ITaskPopup>& screen) {
        // Only the signal bus, the UI controller, the task screen, the task controller and the
        // tutorial are real. The other services are null, so tests here must stay on paths that do
        // without them.
        info->Setup(*Platform::Di::Container::Create(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    bus, nullptr, ui, nullptr, nullptr, nullptr, nullptr, nullptr, screen, world_->controller,
                    Platform::Di::NonOwning<Gameplay::PromptTutorial::ITutorial>(tutorial));
    }

    // A task screen with only its two halves, as the main screen switches them.
    VisualProgression::TaskPopup& Screen() {
        auto* object = GameObject::Create("TaskPopup", &Root());
        // The popup object stays inactive, and its two halves hang on the root instead of on it,
        // so their active flags can be checked independently.
        object->SetActive(false);
        auto& popup = object->AddComponent<VisualProgression::TaskPopup>();
        popup.mapViewParent = &Platform::Ui::UiFactory::CreateRect(Root(), "MapView", {10, 10});
        popup.visualsParent = &Platform::Ui::UiFactory::CreateRect(Root(), "VisualsView", {10, 10});
        VisualProgression::TaskPopup::instance = &popup;
        SetUpInfo(Platform::Di::NonOwning<VisualProgression::ITaskPopup>(&popup));
        return popup;
    }

    [[nodiscard]] TaskWorld& World() const { return *world_; }
    // Gives the ID of the task on the card, or "none" while the card has not been filled, so tests
    // can compare plain strings.
    [[nodiscard]] std::string Shown() const {
        const auto& data = card->GetComponent<VisualProgression::TaskCard>()->Data;
        return data ? data->GetId() : "none";
    }

    std::shared_ptr<UIController> ui;
    std::shared_ptr<Platform::Di::SignalBus> bus;
    std::vector<bool> mapViews;
    std::vector<std::string> steps;
    SettableTutorial* tutorial = nullptr;
    InfoManager* info = nullptr;
    InfoTaskCardPresenter* card = nullptr;
    BackgroundPresenter* background = nullptr;
    GameObject* grid = nullptr;
    GameObject* meta = nullptr;

private:
    std::unique_ptr<TaskWorld> world_;
    std::shared_ptr<Platform::Di::Container> busContainer_;
    Platform::Subscription opened_;
};

// A task ID is the type followed by the level, so type A at level 1 is A1, while the chain ID is
// the type alone. The chain is already accepted here, which leaves only the task itself open.
constexpr const char* kAccepted =
    R"({"Tasks": [{"TaskID": "A1", "IsActive": true}],
                                      "TaskChains": [{"TaskChainID": "A", "IsAccepted": true}]})";

TEST_F(MainScreenTaskTest, OpeningTheTownOnAPictureTaskShowsTheRenovationAndReturningRefreshesTheBoard) {
    Build(R"([{"Type": "A", "Level": 1, "WantedItems": ["Tool1"]}])", kAccepted);
    auto& screen = Screen();
    // The template carries the name of the chain, A. That makes A1 a picture task, so the town
    // opens on the visuals half and not on the map.
    auto* picture = GameObject::Create("A", &Root());
    World().manager->VisualTemplates = {picture};
    // Any non-zero zoom would do: it shows that opening resets the level. It is set to 2 again
    // before the return to show the same for closing.
    screen.mapZoomLevel = 3;

    info->ToggleMetaScreen(true);
    EXPECT_TRUE(info->IsInMetaScreen());
    EXPECT_TRUE(screen.visualsParent->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen.mapViewParent->GetGameObject().ActiveSelf());
    EXPECT_EQ(mapViews, (std::vector<bool>{false}));
    EXPECT_EQ(screen.mapZoomLevel, 0);
    EXPECT_EQ(background->CurrentIndex(), 1);
    EXPECT_TRUE(tutorial->notices.empty()) << "the tutorial hears of the town a little later";
    // Opening tells the tutorial after a delay, so frames have to pass before the notice arrives.
    // The notice for closing is expected below at once, without any frames.
    RunFrames(60);
    EXPECT_EQ(tutorial->notices, (std::vector<bool>{true}));

    screen.mapZoomLevel = 2;
    info->ToggleMetaScreen(false);
    EXPECT_EQ(screen.mapZoomLevel, 0);
    EXPECT_EQ(background->CurrentIndex(), 0);
    EXPECT_EQ(tutorial->notices, (std::vector<bool>{true, false}));
    EXPECT_EQ(Shown(), "A1") << "the task check on return fills the info bar's card";
}

TEST_F(MainScreenTaskTest, TheTownStaysWhileItHasSomethingToDo) {
    struct Case {
        const char* name;
        const char* rows;
        const char* save;
        bool tutorial;
        bool stays;
    };
    // The cases work in pairs. The second and third differ only in whether the chain is accepted,
    // the first and fourth only in the tutorial flag, so each pair pins down one condition. The
    // wanted Tool1 keeps a task from being completable.
    const Case cases[] = {
        {"first task completable", R"([{"Type": "A", "Level": 1}])", kAccepted, false, true},
        {"chain waiting for acceptance", R"([{"Type": "A", "Level": 1, "WantedItems": ["Tool1"]}])",
         R"({"Tasks": [{"TaskID": "A1", "IsActive": true}]})", false, true},
        {"nothing to do", R"([{"Type": "A", "Level": 1, "WantedItems": ["Tool1"]}])", kAccepted, false,
         false},
        {"during the tutorial", R"([{"Type": "A", "Level": 1}])", kAccepted, true, false},
    };
    for (const Case& c : cases) {
        Build(c.rows, c.save);
        // Set after Build, which creates a new tutorial each time, and before the town is opened.
        tutorial->inTutorialAtAll = c.tutorial;
        info->ToggleMetaScreen(true);
        info->CloseMetaIfNoTaskActivity();
        EXPECT_EQ(info->IsInMetaScreen(), c.stays) << c.name;
        EXPECT_EQ(meta->ActiveSelf(), c.stays) << c.name;
        // The next Build makes a fresh InfoManager and card, so the old ones go first. The
        // tutorial sits on the same object and goes too; after the last case these pointers
        // dangle, and TearDown doesn't use them.
        Platform::Engine::Object::DestroyImmediate(&info->GetGameObject());
        Platform::Engine::Object::DestroyImmediate(&card->GetGameObject());
    }
}

TEST_F(MainScreenTaskTest, TheCardShowsTheCoinCostAndStepsThroughTheVisibleTasks) {
    Build(
        R"([{"Type": "A", "Level": 1, "CompleteCost": 50}, {"Type": "B", "Level": 1}, {"Type": "C", "Level": 1}])",
        R"({"Tasks": [{"TaskID": "A1", "IsActive": true}, {"TaskID": "B1", "IsActive": true},
                        {"TaskID": "C1", "IsActive": true}]})");
    info->UpdateInfoTask(true);
    ASSERT_EQ(Shown(), "A1");
    auto& costs = card->ResourceCollectionPresenter->GetTransform();
    // Only A1 has a CompleteCost, 50, so its card holds a single entry with that amount.
    ASSERT_EQ(costs.ChildCount(), 1) << "one coin entry";
    const auto* amount = costs.GetChild(0)->Find("Amount");
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->GetGameObject().GetComponent<Platform::Ui::Text>()->GetText(), "50");
    EXPECT_TRUE(card->LoadNextTaskButton->GetGameObject().ActiveSelf());

    // Jumps to the last of the three tasks, so the next click has to wrap round from C1 to A1 and
    // the one after that moves on to B1.
    card->HandleSelectedTaskChanged(World().settings->GetTaskByIdentifier("C1"));
    card->HandleNextClicked();
    EXPECT_EQ(card->Model()->GetId(), "A1") << "after the last comes the first";
    card->HandleNextClicked();
    EXPECT_EQ(card->Model()->GetId(), "B1");
    // The coin entry of A1 is expected to be gone only after a frame, not straight after the
    // click.
    RunFrame();
    EXPECT_EQ(costs.ChildCount(), 0) << "B1 costs no coins";
}

TEST_F(MainScreenTaskTest, OneVisibleTaskHidesTheNextButtonAndAcceptingPresentsItAtOnce) {
    // The save has no chain entry, which counts as not yet accepted, so the accept button shows.
    Build(R"([{"Type": "A", "Level": 1, "WantedItems": ["Tool1"]}])",
          R"({"Tasks": [{"TaskID": "A1", "IsActive": true}]})");
    info->UpdateInfoTask(true);
    EXPECT_FALSE(card->LoadNextTaskButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(card->AcceptTaskButton->GetGameObject().ActiveSelf());

    card->HandleAcceptClicked();
    // Just one popup was presented. The recorder writes "show " and the object's name, and the
    // only other popup is called ConversationPopup, so this step is the delivery request.
    EXPECT_EQ(steps, (std::vector<std::string>{"show TaskPresentation"})) << "no conversation to wait for";
    // A plain text search, so it depends on the save being written without spaces and with the
    // fields in this order.
    EXPECT_NE(World().saves->SubSaveJson("taskSave").find(R"({"TaskChainID":"A","IsAccepted":true})"),
              std::string::npos);
    EXPECT_FALSE(card->AcceptTaskButton->GetGameObject().ActiveSelf()) << "the card is redrawn as accepted";
}

TEST_F(MainScreenTaskTest, AHouseWarmingTaskAsksForTheHouseAndShowsItsCharacterAsASilhouette) {
    // The type Move selects the chain whose second flag is set, and the catalogue row names the
    // character that the card must keep hidden.
    Build(R"([{"Type": "Move", "Level": 1, "characterName": "Marla"}])",
          R"({"Tasks": [{"TaskID": "Move1", "IsActive": true}]})");
    info->UpdateInfoTask(true);
    EXPECT_EQ(card->RequestText->Term(), InfoTaskCardPresenter::RequestHouseWarming);
    auto* parameters = card->RequestText->GetComponent<Platform::Localization::LocalizationParamsManager>();
    // Passes both when the text has no parameter component and when the component holds no value
    // for the character; only a real name would fail it.
    EXPECT_FALSE(parameters != nullptr &&
                 parameters->GetParameterValue(InfoTaskCardPresenter::CharacterParameter).has_value());
    EXPECT_EQ(card->CharacterImage->GetColor(), Platform::Ui::Color::Black());
}

TEST_F(MainScreenTaskTest, AFrozenBarKeepsItsCard) {
    Build(R"([{"Type": "A", "Level": 1}, {"Type": "B", "Level": 1}])",
          R"({"Tasks": [{"TaskID": "A1", "IsActive": true}, {"TaskID": "B1", "IsActive": true}]})");
    // The lock has to hold back both ways of filling the card, so each is called once before the
    // card is checked.
    info->lockInfoBar = true;
    info->UpdateInfoTask(true);
    info->ActivateInfoObject(true, nullptr);
    EXPECT_EQ(Shown(), "none");
    info->lockInfoBar = false;
    // UpdateInfoTask is not called again after unlocking, so activating the info object has to
    // fill the card by itself.
    info->ActivateInfoObject(true, nullptr);
    EXPECT_EQ(Shown(), "A1");
    EXPECT_TRUE(card->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::UI
