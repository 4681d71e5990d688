/*
 * Checks how the UI controller finds, shows, queues and closes the popups that sit directly under
 * the popups object. Showing and closing by name act at once, while queued names are taken up by
 * frame updates, so the queue tests run frames before they look. The other tests cover what a
 * caller gets back: a task that ends with the popup, a typed result, an exception or a faulted
 * task. The log tells apart the failures that are written there from those that only the caller
 * sees.
 */
#include <gtest/gtest.h>

#include <any>
#include <exception>
#include <stdexcept>
#include <string>

#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/ObjectLookupException.h"
#include "Platform/Ui/RectTransform.h"
#include "PopupTestSupport.h"

namespace Tarnwick::Quillmoor::UI::Testing {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::LogType;

// Expected word for word in two places: in the log for a queued name and as the text of the
// exception for a direct lookup.
constexpr const char* MissingMessage = "GetPopup failed with given popup name 'Missing'.";

// Its Present throws before it returns anything.
class ThrowingPopup final : public Platform::Engine::Component, public IPresentable<> {
public:
    // Not a coroutine, so the exception leaves the call itself and no task ever carries it.
    Platform::Async::Task<> Present(std::any /*payload*/) override {
        throw std::runtime_error("cannot open");
    }
};

// Answers with the length of its text.
class MeasuringPopup final : public Platform::Engine::Component, public IPresentable<int, std::string> {
public:
    // The payload is taken by value, so the coroutine owns its copy of the text for as long as it
    // runs.
    Platform::Async::Task<int> Present(std::string payload) override {
        co_return static_cast<int>(payload.size());
    }
};

class UIControllerTest : public PopupFixture {
protected:
    bool Active(const std::string& name) { return ui->IsPopupActive(name); }
};

TEST_F(UIControllerTest, QueuedPopupsShowOneAtATimeWhenNoPopupIsUpAndTheSameNameTwiceShowsTwice) {
    AddPopup("A");
    AddPopup("B");
    ui->QuePopup("A");
    ui->QuePopup("B");
    // QuePopup keeps duplicates, so the popups come up as A, B, A.
    ui->QuePopup("A");

    RunFrame();
    EXPECT_TRUE(Active("A"));
    EXPECT_FALSE(Active("B"));
    // Further frames change nothing while A is up: the next entry waits for a close, not for time
    // to pass.
    RunFrames(3);
    EXPECT_FALSE(Active("B"));

    ui->ClosePopup("A");
    RunFrame();
    EXPECT_TRUE(Active("B"));
    ui->ClosePopup("B");
    RunFrame();
    EXPECT_TRUE(Active("A"));
    // An entry leaves the queue when its popup is shown, so the queue is already empty while the
    // last A is still up.
    EXPECT_TRUE(ui->QueuedPopups().empty());
    EXPECT_TRUE(ui->IsAnyPopupActive());
}

TEST_F(UIControllerTest, APopupShownDirectlyHoldsTheQueueToo) {
    AddPopup("Direct");
    AddPopup("Queued");
    ui->ShowPopup("Direct");
    ui->QuePopup("Queued");

    RunFrames(3);
    EXPECT_FALSE(Active("Queued"));

    ui->ClosePopup("Direct");
    RunFrame();
    EXPECT_TRUE(Active("Queued"));
}

TEST_F(UIControllerTest, QueUniqueSkipsANameThatIsUpOrAlreadyWaiting) {
    AddPopup("Up");
    AddPopup("Waiting");
    ui->ShowPopup("Up");

    ui->QueUnique("Up");
    ui->QueUnique("Waiting");
    // Only the first "Waiting" gets in: "Up" is skipped because it is active, this call because
    // the name is already queued.
    ui->QueUnique("Waiting");

    ASSERT_EQ(ui->QueuedPopups().size(), 1U);
    EXPECT_EQ(ui->QueuedPopups().front().PopupName, "Waiting");
    EXPECT_FALSE(ui->QueuedPopups().front().Payload.has_value());
}

TEST_F(UIControllerTest, AQueuedNameWithoutPopupIsLoggedAndDroppedAndTheNextStillShows) {
    AddPopup("Next");
    ui->QuePopup("Missing");
    ui->QuePopup("Next");

    RunFrames(3);

    // A count of exactly 1 after three frames shows that the bad entry is dropped and not tried
    // again on each frame.
    EXPECT_EQ(Logs().Count(LogType::Exception, MissingMessage), 1);
    EXPECT_TRUE(Active("Next"));
    EXPECT_TRUE(ui->QueuedPopups().empty());
}

TEST_F(UIControllerTest, EntriesQueuedWhileThereIsNoPopupsObjectWaitForTheNextOne) {
    Platform::Engine::Object::Destroy(popups);
    // Gives the destruction a frame to take effect before anything is queued.
    RunFrame();
    ui->QuePopup("Later");
    RunFrames(3);
    EXPECT_EQ(ui->QueuedPopups().size(), 1U);
    EXPECT_FALSE(ui->IsAnyPopupActive());

    GameObject* scene = GameObject::Create(UIController::PopupParentName, &Root());
    // Created inactive, so that only the controller can be the one that activates it.
    GameObject::Create("Later", &scene->GetTransform())->SetActive(false);
    RunFrame();

    EXPECT_EQ(ui->PopupParentObject(), scene);
    EXPECT_TRUE(Active("Later"));
    EXPECT_TRUE(Logs().Entries().empty());
}

TEST_F(UIControllerTest, AnUnknownNameFailsWithTheLookupNestedButDoesPopupExistJustSaysNo) {
    AddPopup("Known");
    EXPECT_FALSE(ui->DoesPopupExist("Missing"));
    EXPECT_TRUE(ui->DoesPopupExist("Known"));
    // Names are matched with their case.
    EXPECT_FALSE(ui->DoesPopupExist("known"));
    EXPECT_TRUE(Logs().Entries().empty());

    try {
        (void)ui->GetPopup("Missing");
        // FAIL returns from the test and throws nothing, so the handler below cannot swallow it.
        FAIL() << "no failure";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), MissingMessage);
        // rethrow_if_nested throws only if the failure carries an inner exception, so this checks
        // both that there is one and its type.
        EXPECT_THROW(std::rethrow_if_nested(failure), Platform::Engine::ObjectLookupException);
    }
    EXPECT_THROW(ui->ShowPopup("Missing"), std::runtime_error);
    // QueUnique rejects an unknown name at the call, whereas QuePopup accepts it and the failure
    // is logged on a later frame.
    EXPECT_THROW(ui->QueUnique("Missing"), std::runtime_error);
}

TEST_F(UIControllerTest, OnlyDirectChildrenOfPopupsArePopups) {
    GameObject& outer = AddPopup("Outer");
    GameObject::Create("Inner", &outer.GetTransform());
    EXPECT_FALSE(ui->DoesPopupExist("Inner"));
}

TEST_F(UIControllerTest, ShowPopupTaskOfAPopupWithoutPresentableEndsWhenItIsClosed) {
    AddPopup("Plain");
    const auto shown = ui->ShowPopupTask("Plain");
    RunFrames(2);
    EXPECT_TRUE(Active("Plain"));
    EXPECT_FALSE(shown.IsCompleted());

    ui->ClosePopup("Plain");

    // No frame is run after the close: ClosePopup itself ends the task.
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
}

TEST_F(UIControllerTest, APresentableIsSetUpFromTheGameContainerAndBroughtToTheFront) {
    auto& popup = AddPopup<RecordingPopup>("Promise");
    AddPopup("Other");

    const auto presentation = ui->ShowPopupTask("Promise", std::string("hello"));

    // The test never injects the popup, so the controller must have done it while showing it.
    EXPECT_EQ(popup.AndroidBackButtonController(), backButtons);
    // The popup was added first, at index 0, and is now the last of the two children.
    EXPECT_EQ(popup.GetTransform().GetSiblingIndex(), 1);
    EXPECT_EQ(popup.payloads, std::vector<std::string>{"hello"});
    EXPECT_TRUE(ui->IsAnyPopupActive());
    (void)popup.Complete();
    EXPECT_TRUE(presentation.IsCompletedSuccessfully());
}

TEST_F(UIControllerTest, AFailingPresentReachesTheCallerOfShowPopupTABButNotOfShowPopupTask) {
    AddPopup<ThrowingPopup>("Broken");
    AddPopup("Plain");

    EXPECT_TRUE(ui->ShowPopupTask("Broken").IsCompletedSuccessfully());
    EXPECT_THROW((void)ui->ShowPopupTAB("Broken"), std::runtime_error);
    // One entry from each of the two calls above: ShowPopupTask logs and returns a finished task,
    // ShowPopupTAB logs and throws as well.
    EXPECT_EQ(Logs().Count(LogType::Exception, "cannot open"), 2);
    // A popup without a presentable is a different failure from one whose Present throws, hence
    // the other exception type.
    EXPECT_THROW((void)ui->ShowPopupTAB("Plain"), std::logic_error);
    EXPECT_NO_THROW(ui->ShowPopup("Broken"));
}

TEST_F(UIControllerTest, ATypedShowGivesThePopupsResultAndFailsForAPopupWithoutThatScript) {
    AddPopup<MeasuringPopup>("Measure");
    AddPopup("Plain");

    const auto measured = ui->ShowPopup<int, std::string>("Measure", "four");
    // The typed show reports its failures through a faulted task: neither this call nor the next
    // one throws, and nothing is logged.
    const auto refused = ui->ShowPopup<int, std::string>("Plain", "four");
    const auto missing = ui->ShowPopup<int, std::string>("Missing", "four");

    EXPECT_EQ(measured.Result(), 4);
    EXPECT_TRUE(refused.IsFaulted());
    EXPECT_TRUE(missing.IsFaulted());
    EXPECT_TRUE(Logs().Entries().empty());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::UI::Testing
