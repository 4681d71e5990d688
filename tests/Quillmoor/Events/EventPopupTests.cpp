/*
 * Drives the start and end popups of EventViewController through the screen framework, from the
 * call that asks for a screen to the input that closes it. SetUp loads the localization terms and
 * registers the event templates before it builds the controller. A test then runs frames until the
 * named screen object exists, reads its labels and closes it. The task returned by a popup call
 * completes when the screen closes, so it tells an open popup from an ended one. The clock is set
 * to a fixed instant, which makes the countdown text predictable.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "EventsTestSupport.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/LanguageSource.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/PointerClickTrigger.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Events/EventViewController.h"
#include "Quillmoor/Events/EventsTemplates.h"
#include "Quillmoor/Events/GenericEvent/GenericEventAdvertisementUIRoot.h"
#include "Quillmoor/Events/ScheduledEvent.h"
#include "Support/FakeTimeController.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::Events {
namespace {

using Platform::DateTime;

const DateTime kNowTime(2023, 11, 14, 22, 13, 20);

// The shipped popups on the real screen framework.
class EventPopupTest : public Quillmoor::Testing::ScreenFixture {
protected:
    // The base goes first because the view controller built at the end needs the screen controller
    // it provides.
    void SetUp() override {
        ScreenFixture::SetUp();
        const char* source = std::getenv("QUILL_SOURCE_DIR");
        // A file that cannot be opened yields an empty string here without raising an error.
        // Without the environment variable the path is relative to the working directory.
        std::ifstream file(std::filesystem::path(source != nullptr ? source : ".") / "content" /
                           "localization.csv");
        const std::string csv{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        auto terms = std::make_shared<Platform::Localization::LanguageSource>();
        ASSERT_TRUE(terms->ImportCsv(csv));
        Platform::Localization::LocalizationManager::AddSource(terms);
        Platform::Localization::LocalizationManager::SetCurrentLanguageCode("en");
        EventsTemplates::Register();
        clock->SetUtcNow(kNowTime);
        views = std::make_shared<EventViewController>(controller, clock);
    }

    void TearDown() override {
        ScreenFixture::TearDown();
        // The localization manager is reached through static calls and outlives the fixture, so it
        // is reset to keep these terms and this language out of the next test.
        Platform::Localization::LocalizationManager::Reset();
    }

    // Names both popups, so one row serves the start and the end tests. The flag sets the timer of
    // the start popup only. at(0) throws if the row was dropped.
    static std::shared_ptr<const IEventConfig> Row(bool startTimer) {
        return Testing::ReadRows(
                   std::string(R"([{"Identifier":"Fair","Popups":{"StartPopupID":"WinterFairStart",)") +
                   R"("ShowStartPopupTimer":)" + (startTimer ? "true" : "false") +
                   R"(,"EndPopupID":"WinterFairEnd"}}])")
            .at(0);
    }

    // The screen root that is showing, by its template's name.
    Platform::Engine::GameObject* Screen(const std::string& name) {
        // A screen made from a template carries this suffix, so "WinterFairStart" is looked up as
        // "WinterFairStart.prefab(Clone)".
        auto* found = Platform::Engine::GameObject::Find(name + ".prefab(Clone)");
        return found;
    }

    // Gives null for a path that does not exist, which lets a test assert that a part is absent.
    static Platform::Engine::GameObject* Child(Platform::Engine::GameObject& root, const std::string& path) {
        auto* found = root.GetTransform().Find(path);
        return found == nullptr ? nullptr : &found->GetGameObject();
    }

    static std::string TextOf(Platform::Engine::GameObject& root, const std::string& path) {
        auto* object = Child(root, path);
        auto* text = object == nullptr ? nullptr : object->GetComponentInChildren<Platform::Ui::Text>(true);
        // "none" stands for a missing object as well as a missing text, so a comparison fails with
        // a readable value instead of a null access.
        return text == nullptr ? "none" : text->GetText();
    }

    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    std::shared_ptr<EventViewController> views;
    // Began a minute before the fixed clock time and ends 7290 seconds after it.
    std::shared_ptr<const GameSave::Events::IReadOnlyEventSave> event = std::make_shared<ScheduledEvent>(
        "Fair", kNowTime.AddSeconds(-60), kNowTime.AddSeconds(2 * 3600 + 90));
};

TEST_F(EventPopupTest, TheStartPopupCountsDownToTheEventsEndOnlyWhenTheRowAsksForTheTimer) {
    for (const bool timer : {true, false}) {
        SCOPED_TRACE(timer);
        // The popup is opened once per setting in the same fixture, so each pass has to close its
        // screen before the next begins.
        const auto closed = views->ShowStartPopup(Row(timer), event, cts.Token());
        RunUntil([&] { return Screen("WinterFairStart") != nullptr; });
        RunFrames(30);
        auto* screen = Screen("WinterFairStart");
        ASSERT_NE(screen, nullptr);
        auto* container = Child(*screen, "Content/TimerContainer");
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->ActiveSelf(), timer);
        if (timer) {
            // The time left is 2 * 3600 + 90 seconds: two hours, one minute and thirty seconds.
            EXPECT_EQ(TextOf(*screen, "Content/TimerContainer/Countdown/HoursLabel"), "02:01:30");
        }
        ASSERT_TRUE(ClickPath(std::string("WinterFairStart.prefab(Clone)/Content/OkButton")));
        RunUntil([&] { return closed.IsCompleted(); });
        EXPECT_TRUE(closed.IsCompletedSuccessfully());
        RunFrames(5);
    }
}

TEST_F(EventPopupTest, TheEndPopupShowsTheRefundAndNeverATimer) {
    const auto closed = views->ShowEndPopup(Row(true), event, 12, cts.Token());
    RunUntil([&] { return Screen("WinterFairEnd") != nullptr; });
    RunFrames(30);
    auto* screen = Screen("WinterFairEnd");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TextOf(*screen, "Content/Text"), "Your fair flowers were bought back for 12 coins.");
    // The end screen has no timer container at all, although the row turns the timer on for the
    // start popup. The root's reference to it is empty too.
    EXPECT_EQ(Child(*screen, "Content/TimerContainer"), nullptr);
    const auto& root = *screen->GetComponent<GenericEvent::GenericEventAdvertisementUIRoot>();
    EXPECT_FALSE(root.TimerContainer.Get() != nullptr);
    // Nothing has closed the screen yet, so the task must still be pending.
    EXPECT_FALSE(closed.IsCompleted());
}

TEST_F(EventPopupTest, EveryCloserEndsThePopupAndOnlyTheFirstCounts) {
    // The first three are object paths below the screen root; "back" is a marker for the branch
    // that calls the back button handler directly.
    const char* closers[] = {"Content/OkButton", "Content/CloseButton", "Background", "back"};
    for (const std::string closer : closers) {
        SCOPED_TRACE(closer);
        const auto closed = views->ShowStartPopup(Row(true), event, cts.Token());
        RunUntil([&] { return Screen("WinterFairStart") != nullptr; });
        RunFrames(30);
        auto* screen = Screen("WinterFairStart");
        ASSERT_NE(screen, nullptr);
        // Fetched before any closer runs, because the second trigger below needs it again in the
        // same frame.
        auto& root = *screen->GetComponent<GenericEvent::GenericEventAdvertisementUIRoot>();
        if (closer == "back") {
            root.BackButtonHandler().HandleAndroidBackButtonPressed();
        } else if (closer == "Background") {
            // The background is hit through a screen position and not a path, so the point has to
            // lie outside the popup's content.
            Tap(Platform::Engine::Vector2(20, 20));
        } else {
            ASSERT_TRUE(ClickPath("WinterFairStart.prefab(Clone)/" + closer));
        }
        // A second trigger in the same frame changes nothing.
        root.BackButtonHandler().HandleAndroidBackButtonPressed();
        RunUntil([&] { return closed.IsCompleted(); });
        EXPECT_TRUE(closed.IsCompletedSuccessfully());
        // The next pass looks for a screen of the same name and would find this one if it were
        // still there.
        RunUntil([&] { return Screen("WinterFairStart") == nullptr; });
    }
}

TEST_F(EventPopupTest, ARowWithoutThePopupOrWithAnUnknownTemplateCompletesAtOnce) {
    // One row covers both cases: it has no start popup, and its end popup names a template that
    // does not exist.
    const auto none =
        Testing::ReadRows(R"([{"Identifier":"Fair","Popups":{"EndPopupID":"NoSuchPopup"}}])").at(0);
    const auto start = views->ShowStartPopup(none, event, cts.Token());
    const auto end = views->ShowEndPopup(none, event, 0, cts.Token());
    // No frame has run since the calls, so both tasks must already be complete when they are
    // returned.
    EXPECT_TRUE(start.IsCompletedSuccessfully());
    EXPECT_TRUE(end.IsCompletedSuccessfully());
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception, "NoSuchPopup"), 1);
    // Frames pass before the last check so that a screen opened late would be caught too.
    RunFrames(5);
    EXPECT_EQ(Screen("NoSuchPopup"), nullptr);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Events
