/*
 * Checks how a house on the town map reflects its task chains: the house image once its own chain
 * is complete, a character icon while that chain is pending, and pins for accepted warming chains.
 * The fixture builds a task world from a JSON save, puts a house with an icon and a pin template
 * on top of it, and hands it over ready to present. Tests then call Present and read images,
 * scales and pins. Changes in the task state are checked after another Present.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Gameplay/Characters/CharacterAggregate.h"
#include "Quillmoor/Gameplay/Characters/CharacterConfig.h"
#include "Quillmoor/Gameplay/Tasks/TaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskTestSupport.h"
#include "Quillmoor/TownMap/HousePresenter.h"
#include "Quillmoor/TownMap/HouseWarmingPinPresenter.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::TownMap {
namespace {

using Gameplay::Tasks::Testing::TaskWorld;
using Platform::Engine::GameObject;
using Platform::Ui::Image;

// Marla's house chain of two tasks and two warming chains of one task each.
constexpr const char* kRows = R"([{"Type": "MarlaHouse", "Level": 1, "characterName": "Marla"},
                                  {"Type": "MarlaHouse", "Level": 2, "characterName": "Marla"},
                                  {"Type": "MarlaWarming", "Level": 1, "characterName": "Marla"},
                                  {"Type": "MarlaParty", "Level": 1, "characterName": "Marla"}])";

class HousePresenterTest : public Platform::Testing::UiFixture {
protected:
    void TearDown() override {
        // owned_ holds the task world's object and the pin template, which are destroyed here
        // before the base teardown. The house is a child of Root() and is not listed.
        for (auto* object : owned_) {
            Platform::Engine::Object::DestroyImmediate(object);
        }
        UiFixture::TearDown();
    }

    // The house on the canvas over the task save `taskSave`; the house image starts as `shown`.
    HousePresenter& House(const std::string& taskSave, bool shown = false) {
        // world_ supplies the settings, saves and controller the house works with, so it is kept
        // as a member. A second call replaces it, so a test should build one house only. The saves
        // name a task by its type followed by its level: level 2 of MarlaHouse is MarlaHouse2.
        world_ = std::make_unique<TaskWorld>(kRows, taskSave);
        owned_.push_back(&world_->Build().GetGameObject());
        auto config = std::make_shared<Gameplay::Characters::CharacterConfig>();
        // Marla is the only character configured, and her portrait is the sprite that both the
        // icon and the pins are expected to show.
        config->characterSettings.push_back(
            {"Marla", nullptr, Platform::Ui::Sprite::Create("Characters/Marla/Portrait"), nullptr, nullptr});
        auto characters = std::make_shared<Gameplay::Characters::CharacterAggregate>(config);
        auto tasks =
            std::make_shared<Gameplay::Tasks::TaskAggregate>(nullptr, world_->settings, world_->saves);

        auto* object = GameObject::Create("House_Marla", &Root());
        object->AddComponent<Platform::Ui::RectTransform>().SetSizeDelta({260, 260});
        object->AddComponent<Image>().SetEnabled(shown);
        auto* icon = GameObject::Create("CharacterIcon", &object->GetTransform());
        icon->AddComponent<Platform::Ui::RectTransform>();
        auto& iconImage = icon->AddComponent<Image>();
        // The icon starts disabled, so finding it enabled later shows that Present turned it on.
        iconImage.SetEnabled(false);
        // The object stays inactive while the presenter is added, filled in and injected.
        // Activating it last means that its first activation, which creates the warming pins,
        // already finds the chains, the template and the aggregates.
        object->SetActive(false);
        house_ = &object->AddComponent<HousePresenter>();
        house_->UnlockTaskChainType = "MarlaHouse";
        house_->HouseWarmingTasks = {"MarlaWarming", "MarlaParty"};
        house_->CharacterIcon = &iconImage;
        house_->pinTemplate = &PinTemplate();
        house_->Inject(characters, tasks, nullptr, world_->controller);
        object->SetActive(true);
        return *house_;
    }

    [[nodiscard]] Image& HouseImage() const { return *house_->GetComponent<Image>(); }
    [[nodiscard]] Image& Icon() const { return *house_->CharacterIcon.Get(); }
    // The chains of the warming pins now shown, in hierarchy order.
    [[nodiscard]] std::vector<std::string> ShownPins() const {
        std::vector<std::string> shown;
        // WarmingPins also returns pins that are hidden, so the active flag decides which of them
        // count as shown.
        for (auto* pin : house_->WarmingPins()) {
            if (pin->GetGameObject().ActiveSelf()) {
                shown.push_back(pin->TaskChainType);
            }
        }
        return shown;
    }
    [[nodiscard]] TaskWorld& World() const { return *world_; }

private:
    // Builds the pin that the house copies for its warming chains. It is left inactive, so the
    // template itself does not show, and it goes into owned_ because it has no parent.
    GameObject& PinTemplate() {
        auto* pin = GameObject::Create("WarmingPin");
        pin->AddComponent<Platform::Ui::RectTransform>();
        pin->AddComponent<Image>();
        auto& presenter = pin->AddComponent<HouseWarmingPinPresenter>();
        auto* portrait = GameObject::Create("CharacterImage", &pin->GetTransform());
        portrait->AddComponent<Platform::Ui::RectTransform>();
        presenter.CharacterImage = &portrait->AddComponent<Image>();
        pin->SetActive(false);
        owned_.push_back(pin);
        return *pin;
    }

    std::unique_ptr<TaskWorld> world_;
    HousePresenter* house_ = nullptr;
    std::vector<GameObject*> owned_;
};

// One row of the state table: a save and the starting visibility of the house image, followed by
// what Present must make of them.
struct HouseCase {
    const char* name;
    std::string taskSave;
    bool shownBefore;
    bool houseShown;
    bool iconShown;
    // The house image starts from nothing and grows.
    bool popsIn;
};

class HouseStateTest : public HousePresenterTest, public ::testing::WithParamInterface<HouseCase> {};

TEST_P(HouseStateTest, TheChainStateDecidesHouseAndIcon) {
    const auto& state = GetParam();
    House(state.taskSave, state.shownBefore).Present();

    EXPECT_EQ(HouseImage().Enabled(), state.houseShown);
    EXPECT_EQ(Icon().Enabled(), state.iconShown);
    // No frame has run yet, so a house that pops in is still at scale 0, while the others stand at
    // full size.
    EXPECT_EQ(HouseImage().GetTransform().LocalScale().x, state.popsIn ? 0.0F : 1.0F);
    // 25 frames are enough for the growth to finish, so the scale ends at 1 in each case.
    RunFrames(25);
    EXPECT_FLOAT_EQ(HouseImage().GetTransform().LocalScale().x, 1.0F);
}

// A running task alone shows nothing; the chain must also be accepted before the icon appears. The
// last two cases share one save and differ only in whether the image was already enabled, which
// decides between growing from zero and standing still. The lambda turns the case names into test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    States, HouseStateTest,
    ::testing::Values(HouseCase{"NotAccepted", R"({"Tasks": [{"TaskID": "MarlaHouse1", "IsActive": true}]})",
                                false, false, false, false},
                      HouseCase{"AcceptedUnderWay",
                                R"({"Tasks": [{"TaskID": "MarlaHouse1", "IsActive": true}],
                      "TaskChains": [{"TaskChainID": "MarlaHouse", "IsAccepted": true}]})",
                                false, false, true, false},
                      HouseCase{"CompleteFirstTime",
                                R"({"Tasks": [{"TaskID": "MarlaHouse1", "CompletionTimes": 1},
                                {"TaskID": "MarlaHouse2", "CompletionTimes": 1}]})",
                                false, true, false, true},
                      HouseCase{"CompleteAlreadyShown",
                                R"({"Tasks": [{"TaskID": "MarlaHouse1", "CompletionTimes": 1},
                                {"TaskID": "MarlaHouse2", "CompletionTimes": 1}]})",
                                true, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HousePresenterTest, APendingHouseShowsItsCharacterAsASilhouette) {
    House(R"({"Tasks": [{"TaskID": "MarlaHouse1", "IsActive": true}],
              "TaskChains": [{"TaskChainID": "MarlaHouse", "IsAccepted": true}]})")
        .Present();

    // A null sprite must stop the test here, because the next line dereferences it. Black as the
    // image colour is what makes the portrait a silhouette.
    ASSERT_NE(Icon().GetSprite(), nullptr);
    EXPECT_EQ(Icon().GetSprite()->Key(), "Characters/Marla/Portrait");
    EXPECT_EQ(Icon().GetColor(), Platform::Ui::Color::Black());
}

TEST_F(HousePresenterTest, ACompleteHousePopsInOnlyOnce) {
    auto& house = House(R"({"Tasks": [{"TaskID": "MarlaHouse1", "CompletionTimes": 1},
                                      {"TaskID": "MarlaHouse2", "CompletionTimes": 1}]})");
    house.Present();
    RunFrames(25);
    // The image is already enabled by now, so this call must not start the growth again. The scale
    // is checked both at once and five frames later, which would catch a restart at zero as well
    // as one that begins with the next frame.
    house.Present();

    EXPECT_FLOAT_EQ(HouseImage().GetTransform().LocalScale().x, 1.0F);
    RunFrames(5);
    EXPECT_FLOAT_EQ(HouseImage().GetTransform().LocalScale().x, 1.0F);
}

// Completion outranks the accepted flag. Both chains are still marked accepted, but all their
// tasks are done, so the house shows without the icon and the warming chain gets no pin.
TEST_F(HousePresenterTest, ACompleteChainStillMarkedAcceptedShowsNoIconAndNoPin) {
    House(R"({"Tasks": [{"TaskID": "MarlaHouse1", "CompletionTimes": 1},
                        {"TaskID": "MarlaHouse2", "CompletionTimes": 1},
                        {"TaskID": "MarlaWarming1", "CompletionTimes": 1}],
              "TaskChains": [{"TaskChainID": "MarlaHouse", "IsAccepted": true},
                             {"TaskChainID": "MarlaWarming", "IsAccepted": true}]})")
        .Present();

    EXPECT_TRUE(HouseImage().Enabled());
    EXPECT_FALSE(Icon().Enabled());
    EXPECT_TRUE(ShownPins().empty());
}

TEST_F(HousePresenterTest, APendingChainWithoutARunningTaskShowsAnEmptyIcon) {
    // The save accepts the chain but lists no task as active. The icon is still enabled, only
    // without a sprite.
    House(R"({"TaskChains": [{"TaskChainID": "MarlaHouse", "IsAccepted": true}]})").Present();

    EXPECT_TRUE(Icon().Enabled());
    EXPECT_EQ(Icon().GetSprite(), nullptr);
}

TEST_F(HousePresenterTest, AWarmingChainAcceptedLaterShowsItsPinAtTheNextPresentation) {
    // The warming task is active but its chain is not accepted, which is not enough for a pin.
    auto& house = House(R"({"Tasks": [{"TaskID": "MarlaWarming1", "IsActive": true}]})");
    house.Present();
    ASSERT_TRUE(ShownPins().empty());

    // Accepting changes the task state; the pin is looked for only after the Present that follows.
    World().controller->AcceptTaskChain("MarlaWarming");
    house.Present();

    EXPECT_EQ(ShownPins(), (std::vector<std::string>{"MarlaWarming"}));
    // Pins follow the order of HouseWarmingTasks, so the front one belongs to MarlaWarming.
    auto* portrait = house.WarmingPins().front()->CharacterImage.Get();
    ASSERT_NE(portrait->GetSprite(), nullptr);
    EXPECT_EQ(portrait->GetSprite()->Key(), "Characters/Marla/Portrait");
    EXPECT_EQ(portrait->GetColor(), Platform::Ui::Color::Black());
}

TEST_F(HousePresenterTest, OfTwoPinsOfOneChainOnlyTheFirstShows) {
    auto& house = House(R"({"Tasks": [{"TaskID": "MarlaWarming1", "IsActive": true}],
                            "TaskChains": [{"TaskChainID": "MarlaWarming", "IsAccepted": true}]})");
    // The pins exist before any Present, since activating the house in House() creates them.
    auto& first = house.WarmingPins().front()->GetGameObject();
    // The copy carries the same chain type as the original, so the house now has two pins for
    // MarlaWarming.
    auto* second = Platform::Engine::Object::Instantiate(first, &house.GetTransform());
    house.Present();
    // Presenting again must give the same result, neither showing the copy nor hiding the first
    // pin.
    house.Present();

    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
}

TEST_F(HousePresenterTest, EachWarmingChainGetsOnePinAtTheFirstActivation) {
    auto& house = House("");
    // House() has already activated the object and so made the pins. This extra call must add
    // none: the exact comparison below would fail on a third pin or a changed order.
    house.EnsureCorrectWarmingPins();

    std::vector<std::string> chains;
    std::vector<std::string> names;
    for (auto* pin : house.WarmingPins()) {
        chains.push_back(pin->TaskChainType);
        names.push_back(pin->GetGameObject().Name());
    }
    EXPECT_EQ(chains, (std::vector<std::string>{"MarlaWarming", "MarlaParty"}));
    // Each pin object is named after its chain, so the two lists must be equal.
    EXPECT_EQ(names, chains);
}

// The match is exact and case-sensitive: "MarlaHouse" belongs to the house and "marlahouse" does
// not. MarlaParty is the second warming chain, so more than the first entry of the list is
// searched.
TEST_F(HousePresenterTest, AHouseStandsForItsBuildAndWarmingChainsOnly) {
    const auto& house = House("");
    EXPECT_TRUE(house.ContainsTaskType("MarlaHouse"));
    EXPECT_TRUE(house.ContainsTaskType("MarlaParty"));
    EXPECT_FALSE(house.ContainsTaskType("marlahouse"));
    EXPECT_FALSE(house.ContainsTaskType("TildaRenovates"));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::TownMap
