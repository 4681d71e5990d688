/*
 * Checks how a popup behaves from the moment it is presented until it closes. Each test adds a
 * popup, injects it from the container and presents it through the type-erased contract, with the
 * payload inside a std::any. Two kinds of popup are used: one whose task is already complete when
 * Present returns, and one whose task stays pending until Complete is called. Closing is then
 * driven by the back button or by Complete, and the tests compare the task, the object's active
 * flag and the number of back button handlers.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "Platform/Engine/LogType.h"
#include "PopupTestSupport.h"
#include "Quillmoor/UI/Core/PresentableBase.h"

namespace Tarnwick::Quillmoor::UI::Testing {
namespace {

using Platform::Engine::LogType;

// Shows itself with its payload and stays up until the back button or the test closes it.
template <class TPayload>
class PlainPopup final : public PresentableBase<TPayload> {
public:
    // The returned task is complete while the popup is still up, so waiting on it does not wait
    // for the popup to close.
    Platform::Async::Task<> Present(const TPayload& payload) override {
        received = payload;
        ++presentations;
        this->GetGameObject().SetActive(true);
        return Platform::Async::Task<>::CompletedTask();
    }
    // Value-initialised, so reading it before the first presentation gives false or 0 and not
    // garbage.
    TPayload received{};
    int presentations = 0;
};

class PresentableTest : public PopupFixture {
protected:
    // Through the contract the popup layer uses.
    static Platform::Async::Task<> Show(IPresentable<>& popup, std::any payload = {}) {
        // A caller that gives no payload passes an empty std::any, which the popup must turn into
        // the default value of its payload type.
        return popup.Present(std::move(payload));
    }
};

TEST_F(PresentableTest, APlainPopupGetsItsPayloadOrTheDefaultAndAWrongTypeIsLoggedAndEndsAtOnce) {
    auto& flag = AddPopup<PlainPopup<bool>>("Flag");
    container->Inject(flag);
    // Set to true first, so that the false expected below can only come from the default payload.
    flag.received = true;
    EXPECT_TRUE(Show(flag).IsCompletedSuccessfully());
    EXPECT_FALSE(flag.received);

    auto& counter = AddPopup<PlainPopup<int>>("Counter");
    container->Inject(counter);
    EXPECT_TRUE(Show(counter, 7).IsCompletedSuccessfully());
    EXPECT_EQ(counter.received, 7);

    // The any holds a string where the popup wants an int. The typed Present is not reached, so
    // the count stays at 1; the task still succeeds and the failure shows in the log alone.
    const auto wrong = Show(counter, std::string("seven"));
    EXPECT_TRUE(wrong.IsCompletedSuccessfully());
    EXPECT_EQ(counter.presentations, 1);
    EXPECT_EQ(Logs().Count(LogType::Exception, "any_cast"), 1);
}

TEST_F(PresentableTest, APlainPopupAnswersTheBackButtonUntilItsObjectGoesInactive) {
    auto& popup = AddPopup<PlainPopup<bool>>("Plain");
    container->Inject(popup);
    (void)Show(popup);
    // Without a registered handler the press below would prove nothing, so the test stops here if
    // there is none.
    ASSERT_EQ(backButtons->HandlerCount(), 1U);

    PressBack();

    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
    EXPECT_EQ(backButtons->HandlerCount(), 0U);
}

TEST_F(PresentableTest, PresentingAPromisePopupTwiceSharesOnePromiseThatEndsOnceWhenItCloses) {
    auto& popup = AddPopup<RecordingPopup>("Promise");
    container->Inject(popup);

    const auto first = Show(popup, std::string("first"));
    const auto second = Show(popup, std::string("second"));
    // The second call found the popup open: its payload is dropped, and its task ends together
    // with the first one.
    EXPECT_EQ(popup.reEntrances, 1);
    EXPECT_EQ(popup.payloads, std::vector<std::string>{"first"});
    EXPECT_TRUE(popup.GetGameObject().ActiveSelf());
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_EQ(backButtons->HandlerCount(), 1U);  // presented twice, registered once

    (void)popup.Complete();
    (void)popup.Complete();  // the back button and a button in the same frame
    RunFrame();

    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
    EXPECT_EQ(backButtons->HandlerCount(), 0U);

    // Idle again: a new presentation opens afresh.
    const auto third = Show(popup, std::string("third"));
    EXPECT_EQ(popup.payloads, (std::vector<std::string>{"first", "third"}));
    EXPECT_FALSE(third.IsCompleted());
}

TEST_F(PresentableTest, TheBackButtonIsIgnoredWhileThePopupOpensAndClosesItOnceOpen) {
    auto& popup = AddPopup<RecordingPopup>("Promise");
    container->Inject(popup);
    // Keeps the opening pending until its promise is resolved below, so there is a stretch in
    // which IsOpening holds.
    popup.holdOpening = true;
    const auto presentation = Show(popup, std::string("open"));
    ASSERT_TRUE(popup.IsOpening());

    PressBack();
    RunFrame();
    EXPECT_TRUE(popup.GetGameObject().ActiveSelf());
    EXPECT_FALSE(presentation.IsCompleted());

    popup.opening->TrySetResult();
    RunFrame();
    EXPECT_FALSE(popup.IsOpening());
    PressBack();
    RunFrame();

    EXPECT_TRUE(presentation.IsCompletedSuccessfully());
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
    EXPECT_EQ(backButtons->HandlerCount(), 0U);
}

// Its closing fails: logged, and the promise still ends.
class FailingClosePopup final : public RecordingPopup {
protected:
    // The error travels inside the returned task; nothing is thrown at the caller of OnComplete.
    Platform::Async::Task<> OnComplete() override {
        return Platform::Async::Task<>::FromException(
            std::make_exception_ptr(std::runtime_error("close broke")));
    }
};

TEST_F(PresentableTest, AFailingCloseIsLoggedAndThePromiseStillEnds) {
    auto& popup = AddPopup<FailingClosePopup>("Broken");
    container->Inject(popup);
    const auto presentation = Show(popup, std::string("x"));

    (void)popup.Complete();

    EXPECT_TRUE(presentation.IsCompletedSuccessfully());
    EXPECT_EQ(Logs().Count(LogType::Exception, "close broke"), 1);
    // Ending the promise and hiding the object are separate outcomes: after a failed close the
    // waiter is released although the object is still active.
    EXPECT_TRUE(popup.GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::UI::Testing
