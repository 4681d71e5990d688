#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Automation/LaunchOptions.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Ui/Dropdown.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Cheats/FeatureDebugViewFixture.h"
#include "Quillmoor/Gameplay/PromptTutorial/Cheats/CheatTutorialSelector.h"
#include "Quillmoor/Gameplay/PromptTutorial/Cheats/TutorialsDebugControl.h"
#include "Quillmoor/Gameplay/PromptTutorial/Cheats/TutorialsDebugControlView.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialUtility.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialImplementations/NewTildaRenovates/NewTildaRenovatesTutorialImplementation.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialImplementations/TildaRenovates/TutorialImplementation.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialInstaller.h"
#include "Quillmoor/Gameplay/Settings/PromptTutorialSettings.h"
#include "Quillmoor/Gameplay/Tasks/TaskTestSupport.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Support/EngineFixture.h"
#include "Support/FakeUIBlockController.h"
#include "Support/RecordingAnalytics.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {
namespace {

using Platform::Engine::PlayerPrefs;
using Tarnwick::Common::Option;
using Strings = std::vector<std::string>;

constexpr const char* Key = TutorialsDebugControl::TutorialTypePrefsKey;
const std::string NewTutorialName =
    "Tarnwick::Quillmoor::Gameplay::PromptTutorial::NewTildaRenovatesTutorialImplementation";

class MarkedTutorial final : public ITutorialImplementation {
public:
    void PlayTutorial() override {}
};
class FactoryTutorial final : public ITutorialImplementation {
public:
    void PlayTutorial() override {}
};
class NotATutorial {};

class FixedFactory final : public Platform::Di::IFactory<ITutorialImplementation> {
public:
    std::shared_ptr<ITutorialImplementation> Create() override { return std::make_shared<FactoryTutorial>(); }
};

class FixedTutorialsDebugControl final : public ITutorialsDebugControl {
public:
    [[nodiscard]] std::string Name() const override { return "Tutorials"; }
    [[nodiscard]] const std::vector<TutorialType>& AvailableTutorials() const override { return available; }
    [[nodiscard]] Option<TutorialType> SelectedTutorialType() const override { return selected; }
    void SetSelectedTutorialType(Option<TutorialType> value) override { selected = std::move(value); }
    std::vector<TutorialType> available{TutorialType::Of<MarkedTutorial>(),
                                        TutorialType::Of<FactoryTutorial>()};
    Option<TutorialType> selected;
};

class FixedLevel final : public PlayerLevel::IPlayerLevelAggregate {
public:
    [[nodiscard]] int32_t PlayerLevel() const override { return 1; }
    [[nodiscard]] int32_t PlayerExperience() const override { return 0; }
};

// The preferences live in the fixture's data folder and outlive a restart of the application.
class TutorialsDebugControlTest : public Cheats::Testing::FeatureDebugViewFixture {
protected:
    void TearDown() override {
        Platform::Automation::LaunchOptions::SetCurrent({});
        FeatureDebugViewFixture::TearDown();
    }

    static std::string Selected(const ITutorialsDebugControl& control) {
        return control.SelectedTutorialType().Match([](const TutorialType& type) { return type.Name(); },
                                                    [] { return std::string("none"); });
    }

    // A game context's tutorial bindings as the game makes them, over the neighbours' stand-ins.
    std::shared_ptr<Platform::Di::Container> GameContext() {
        auto container = Platform::Di::Container::Create();
        container->Bind<GameSave::IGameSaveController>().FromInstance(world.saves);
        container->Bind<PromptTutorialSettings>().FromInstance(std::make_shared<PromptTutorialSettings>());
        container->Bind<PlayerLevel::IPlayerLevelAggregate>().FromInstance(std::make_shared<FixedLevel>());
        container->Bind<Tasks::ITaskSettingsAggregate>().FromInstance(world.settings);
        container->Bind<Analytics::IAnalyticsController>().FromInstance(
            std::make_shared<Quillmoor::Testing::RecordingAnalytics>());
        container->Bind<Tasks::ITaskController>().FromInstance(world.controller);
        container->Bind<UIBlock::IUIBlockController>().FromInstance(
            std::make_shared<Quillmoor::Testing::FakeUIBlockController>());
        container->Bind<Platform::Async::CancellationToken>().FromInstance(
            std::make_shared<Platform::Async::CancellationToken>());
        container->Install<TutorialInstaller>();
        return container;
    }

    Tasks::Testing::TaskWorld world{R"([{"Type": "TildaRenovates", "Level": 1},
                                       {"Type": "NewTildaRenovates", "Level": 1}])"};
};

TEST_F(TutorialsDebugControlTest, TheTutorialsAreTheTwoImplementationsInOrderAndNoneIsChosenOnAFreshInstall) {
    const TutorialsDebugControl control;
    EXPECT_EQ(control.Name(), "Tutorials");
    Strings names;
    for (const auto& type : control.AvailableTutorials()) {
        names.push_back(type.Name());
        EXPECT_TRUE(type.IsTutorialImplementation());
    }
    EXPECT_EQ(names,
              (Strings{"TildaRenovatesTutorialImplementation", "NewTildaRenovatesTutorialImplementation"}));
    EXPECT_EQ(Selected(control), "none");
    EXPECT_FALSE(PlayerPrefs::HasKey(Key));
}

TEST_F(TutorialsDebugControlTest, AChoiceIsStoredAsTheImplementationsNameAndReadBackAfterARestart) {
    {
        TutorialsDebugControl control;
        control.SetSelectedTutorialType(control.AvailableTutorials()[1]);
        EXPECT_EQ(Selected(control), "NewTildaRenovatesTutorialImplementation");
    }
    EXPECT_EQ(PlayerPrefs::GetString(Key), "\"" + NewTutorialName + "\"");
    RestartApplication();
    TutorialsDebugControl control;
    EXPECT_EQ(Selected(control), "NewTildaRenovatesTutorialImplementation");

    control.SetSelectedTutorialType({});
    EXPECT_EQ(Selected(control), "none");
    EXPECT_FALSE(PlayerPrefs::HasKey(Key)) << "the factory's own choice keeps nothing";
    RestartApplication();
    EXPECT_EQ(Selected(TutorialsDebugControl()), "none");
}

TEST_F(TutorialsDebugControlTest, AStoredValueThatDoesNotNameAnImplementationChoosesNone) {
    for (const char* stored :
         {"", "NewTildaRenovatesTutorialImplementation", "\"\"", "42", "null",
          "[\"Tarnwick::Quillmoor::Gameplay::PromptTutorial::NewTildaRenovatesTutorialImplementation\"]",
          "\"NewTildaRenovatesTutorialImplementation\"", "\"Tarnwick::Elsewhere::Thing\""}) {
        PlayerPrefs::SetString(Key, stored);
        EXPECT_EQ(Selected(TutorialsDebugControl()), "none") << stored;
    }
}

TEST_F(TutorialsDebugControlTest, TheSelectorMakesTheChosenImplementationAndOtherwiseAsksTheFactory) {
    auto container = Platform::Di::Container::Create();
    auto control = std::make_shared<FixedTutorialsDebugControl>();
    CheatTutorialSelector selector(std::make_shared<FixedFactory>(), control, *container);

    EXPECT_NE(std::dynamic_pointer_cast<FactoryTutorial>(selector.Create()), nullptr);
    control->selected = TutorialType::Of<MarkedTutorial>();
    const auto first = selector.Create();
    EXPECT_NE(std::dynamic_pointer_cast<MarkedTutorial>(first), nullptr);
    EXPECT_NE(selector.Create(), first) << "each creation is a new tutorial";

    control->selected = TutorialType::Of<NotATutorial>();
    EXPECT_NE(std::dynamic_pointer_cast<FactoryTutorial>(selector.Create()), nullptr);
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception,
                           "NotATutorial is not assignable from ITutorialImplementation."),
              1);
}

TEST_F(TutorialsDebugControlTest, AChosenImplementationIsTheOneTheGameContextPlaysAfterARestart) {
    // Without a choice the shipped game plays the legacy tutorial.
    EXPECT_NE(std::dynamic_pointer_cast<TildaRenovates::TildaRenovatesTutorialImplementation>(
                  GameContext()->Resolve<ITutorialImplementation>()),
              nullptr);
    TutorialsDebugControl().SetSelectedTutorialType(
        TutorialType::Of<NewTildaRenovatesTutorialImplementation>());
    RestartApplication();
    const auto context = GameContext();
    EXPECT_NE(std::dynamic_pointer_cast<NewTildaRenovatesTutorialImplementation>(
                  context->Resolve<ITutorialImplementation>()),
              nullptr);
    EXPECT_EQ(Selected(*context->Resolve<ITutorialsDebugControl>()),
              "NewTildaRenovatesTutorialImplementation");
}

class TutorialsDebugControlViewTest : public Cheats::Testing::FeatureDebugViewFixture {
protected:
    TutorialsDebugControlView& Open() {
        return FeatureDebugViewFixture::Open<TutorialsDebugControlView>(
            TutorialsDebugControlView::TemplatePath, control);
    }
    static Strings Labels(const Platform::Ui::Dropdown& dropdown) {
        Strings labels;
        for (const auto& option : dropdown.Options()) {
            labels.push_back(option.text);
        }
        return labels;
    }
    static std::string Item(int index, const std::string& label) {
        return "Canvas/TutorialsDebugControl(Clone)/Dropdown/Dropdown List/Viewport/Content/Item " +
               std::to_string(index) + ": " + label;
    }
    std::shared_ptr<FixedTutorialsDebugControl> control = std::make_shared<FixedTutorialsDebugControl>();
};

TEST_F(TutorialsDebugControlViewTest, TheListIsDefaultThenEachImplementationWithTheCurrentOneSelected) {
    control->selected = TutorialType::Of<FactoryTutorial>();
    auto& view = Open();
    EXPECT_EQ(view.Title.Get()->GetText(), "Tutorials");
    const auto& dropdown = *view.Dropdown.Get();
    EXPECT_EQ(Labels(dropdown), (Strings{"Default", "MarkedTutorial", "FactoryTutorial"}));
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(dropdown.CaptionText()->GetText(), "FactoryTutorial");
    EXPECT_EQ(control->selected, Option<TutorialType>(TutorialType::Of<FactoryTutorial>()))
        << "showing it chose nothing";

    control->selected = {};
    view.GetGameObject().SetActive(false);
    view.GetGameObject().SetActive(true);
    EXPECT_EQ(Labels(dropdown).size(), 3U);
    EXPECT_EQ(dropdown.Value(), 0);
}

TEST_F(TutorialsDebugControlViewTest, PickingAnOptionChoosesItsImplementationOrNone) {
    Open();
    ASSERT_TRUE(ClickPath("Canvas/TutorialsDebugControl(Clone)/Dropdown"));
    ASSERT_TRUE(ClickPath(Item(1, "MarkedTutorial")));
    EXPECT_EQ(control->selected, Option<TutorialType>(TutorialType::Of<MarkedTutorial>()));
    ASSERT_TRUE(ClickPath("Canvas/TutorialsDebugControl(Clone)/Dropdown"));
    ASSERT_TRUE(ClickPath(Item(0, "Default")));
    EXPECT_FALSE(control->selected.HasValue());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
