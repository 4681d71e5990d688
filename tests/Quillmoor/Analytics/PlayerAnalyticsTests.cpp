/*
 * Checks when the player analytics controller raises an event and when it sets the player_level
 * property, and that the ATT controller reports its screens as UI actions. The player controller
 * works on recorders, a save held in memory and a pause event that tests fire by hand. Level-ups
 * and name changes come in through direct calls. A resume comes in through the pause event, which
 * the controller no longer follows after Dispose.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Event.h"
#include "Quillmoor/Analytics/ATTAnalyticsController.h"
#include "Quillmoor/Analytics/IPlayerLevelUpAnalyticsEvent.h"
#include "Quillmoor/Analytics/IPlayerNameChangedAnalyticsEvent.h"
#include "Quillmoor/Analytics/PlayerAnalyticsController.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/PlayerLoop/IApplicationPauseChangedEngineEventMediator.h"
#include "Quillmoor/UI/Core/IUIActionAnalyticsEvent.h"
#include "Support/MemorySaveController.h"
#include "Support/RecordingAnalytics.h"
#include "Support/RecordingGoogleAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics {
namespace {

class PauseEvents final : public PlayerLoop::IApplicationPauseChangedEngineEventMediator {
public:
    // Returned by reference, so the controller's handler lands on the very object that tests
    // invoke.
    [[nodiscard]] Platform::Event<bool>& OnApplicationPauseChanged() override { return changed; }
    Platform::Event<bool> changed;
};

class PlayerAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Events and, where a test asks for it, property calls share one journal, because two
        // separate recorders could not show their order.
        analytics->onEvent = [this](const auto&) { journal.push_back("event"); };
        controller.Initialize();
    }
    // Puts a new general save into the PlayerSave that the memory save controller was given, so
    // the next resume finds the level there.
    void SetSavedLevel(int32_t savedLevel) {
        auto general = std::make_shared<GameSave::GeneralSave>();
        general->SetLevel(savedLevel);
        save->SetGeneralSave(general);
    }
    std::shared_ptr<GameSave::PlayerSave> save = std::make_shared<GameSave::PlayerSave>();
    std::shared_ptr<Quillmoor::Testing::RecordingAnalytics> analytics =
        std::make_shared<Quillmoor::Testing::RecordingAnalytics>();
    std::shared_ptr<Quillmoor::Testing::RecordingGoogleAnalyticsController> google =
        std::make_shared<Quillmoor::Testing::RecordingGoogleAnalyticsController>();
    std::shared_ptr<PauseEvents> pause = std::make_shared<PauseEvents>();
    std::vector<std::string> journal;
    // Declared last because it is built from the members above; it is also the first to be
    // destroyed.
    PlayerAnalyticsController controller{analytics, google, pause,
                                         std::make_shared<Quillmoor::Testing::MemorySaveController>(save)};
};

TEST_F(PlayerAnalyticsTest, ALevelUpRaisesTheEventThenSetsThePlayerLevelProperty) {
    google->onProperty = [this](const std::string& call) { journal.push_back(call); };
    controller.SendPlayerLevelUp(7);
    EXPECT_EQ(journal, (std::vector<std::string>{"event", "player_level=7"}));
    const auto raised = analytics->EventsOf<IPlayerLevelUpAnalyticsEvent>();
    ASSERT_EQ(raised.size(), 1U);
    EXPECT_EQ(raised.front()->Level(), 7);
}

TEST_F(PlayerAnalyticsTest, EachResumeSetsTheSavedLevelAndAPauseNothing) {
    // false means resumed. No general save has been set yet, and the level is then reported as 0.
    pause->changed.Invoke(false);
    SetSavedLevel(12);
    pause->changed.Invoke(true);
    pause->changed.Invoke(false);
    // Three changes gave two calls: the pause added none, and the 12 was read from the save at the
    // resume, not kept from Initialize.
    EXPECT_EQ(google->propertyCalls, (std::vector<std::string>{"player_level=0", "player_level=12"}));
    EXPECT_TRUE(analytics->Events().empty());

    controller.Dispose();
    // The count stays at two after this resume, so Dispose has ended the subscription.
    pause->changed.Invoke(false);
    EXPECT_EQ(google->propertyCalls.size(), 2U);
}

TEST_F(PlayerAnalyticsTest, ANameChangeRaisesTheEventWithTheName) {
    controller.SendPlayerNameChanged("Quillford");
    const auto raised = analytics->EventsOf<IPlayerNameChangedAnalyticsEvent>();
    ASSERT_EQ(raised.size(), 1U);
    EXPECT_EQ(raised.front()->NewName(), "Quillford");
    // Unlike a level-up, a new name touches no user property.
    EXPECT_TRUE(google->propertyCalls.empty());
}

TEST(ATTAnalyticsTest, EachScreenIsAUIAction) {
    const auto analytics = std::make_shared<Quillmoor::Testing::RecordingAnalytics>();
    ATTAnalyticsController controller(analytics);
    controller.SendATTGameUIRootOpen();
    controller.SendATTGameUIRootContinue();
    controller.SendATTNativePopupOpen();
    // The answer decides the action: true gives accept, false gives deny.
    controller.SendATTNativePopupContinue(true);
    controller.SendATTNativePopupContinue(false);
    std::vector<std::string> sent;
    for (const auto& action : analytics->EventsOf<UI::IUIActionAnalyticsEvent>()) {
        sent.push_back(action->EventName() + " " + action->Category() + " " + action->Action());
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"UI_popup att_game open", "UI_popup att_game continue",
                                              "UI_popup_native att_native continue",
                                              "UI_popup_native att_native accept",
                                              "UI_popup_native att_native deny"}));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Analytics
