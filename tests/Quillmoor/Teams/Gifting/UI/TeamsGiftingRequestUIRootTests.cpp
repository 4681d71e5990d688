// The request popup and the teaser on the real screen framework, headless.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../GiftingPopupDoubles.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/Toggle.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingRequestUIRoot.h"
#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingTeaserUIRoot.h"
#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingUITemplates.h"
#include "Support/FakeTimeController.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::Teams::Gifting::UI {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;
using Platform::Async::Task;

// The names below are built from one another. Constants in one file are initialized from top to
// bottom, so this one must stay ahead of those that use it.
const std::string Screen = "TeamsGiftingRequestUIRoot(Clone)";
const std::string Panel = Screen + "/Content/";
// The index is the position of the slot: 0 belongs to the offer's first item and 2 to its third.
const std::string Toggles[] = {Panel + "Items/FirstItemToggle", Panel + "Items/SecondItemToggle",
                               Panel + "Items/ThirdItemToggle"};
// The tests look at a group to see whether a part is shown and click the button inside it, so the
// two paths are kept apart.
const std::string RequestGroup = Panel + "RequestButtonUIGroup";
const std::string Request = RequestGroup + "/RequestButton";
const std::string Countdown = Panel + "CooldownTimerUIGroup";
const std::string AdGroup = Panel + "Skips/CooldownSkipWithAdUIGroup";
const std::string AdSkip = AdGroup + "/CooldownSkipWithAdsButton";
const std::string GemGroup = Panel + "Skips/CooldownSkipWithGemsUIGroup";
const std::string GemSkip = GemGroup + "/CooldownSkipWithGemsButton";

// The skips answer when the test says so; each call is counted.
class Skips final : public TeamsGiftingRequestUIHandle::ICallbacks {
public:
    Task<bool> SkipWithAd(Platform::Async::CancellationToken /*ct*/) override {
        ++adCalls;
        // A completion source can be answered once, so each call gets a new one. A test must
        // therefore click first and answer afterwards; an answer given before the click would go
        // to a source that is then replaced.
        ad = Platform::Async::TaskCompletionSource<bool>();
        return ad.GetTask();
    }
    Task<bool> TrySkipWithGems(Platform::Async::CancellationToken /*ct*/) override {
        ++gemCalls;
        gems = Platform::Async::TaskCompletionSource<bool>();
        // The task stays open until the test answers it, and the token is ignored, so the popup
        // can be observed while it waits for a skip.
        return gems.GetTask();
    }
    int adCalls = 0;
    int gemCalls = 0;
    Platform::Async::TaskCompletionSource<bool> ad;
    Platform::Async::TaskCompletionSource<bool> gems;
};

class TeamsGiftingRequestUIRootTest : public Quillmoor::Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The templates are registered and the clock is set before a test opens a popup, so the
        // countdown has its starting time from the first frame.
        TeamsGiftingUITemplates::Register();
        clock->SetUtcNow(Now);
    }

    // An empty end means that no cooldown is running. Whether an ad can be watched and the price
    // are handed over once, at opening.
    std::shared_ptr<TeamsGiftingRequestUIHandle> Open(Tarnwick::Common::Option<DateTime> cooldownEnd,
                                                      bool canWatchAd = false, int32_t price = 100) {
        auto handle = Show<TeamsGiftingRequestUIRoot>(std::make_shared<TeamsGiftingRequestUIHandle>(
            offer, std::move(cooldownEnd), canWatchAd, price, clock, skips));
        // Past the entrance, so that it listens.
        RunFrames(30);
        return handle;
    }
    // A path that leads nowhere counts as not shown, and so does an object that is active itself
    // but lies under an inactive parent.
    [[nodiscard]] static bool Shown(const std::string& path) {
        const auto* object = Platform::Ui::UiPath::Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    template <class T>
    [[nodiscard]] static T* At(const std::string& path) {
        // Null means either that the object is missing or that it lacks the component.
        auto* object = Platform::Ui::UiPath::Find(path);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    // This tells whether the button accepts a click, which is separate from whether its group is
    // visible; a missing button counts as disabled.
    [[nodiscard]] static bool RequestEnabled() {
        const auto* button = At<Platform::Ui::Button>(Request);
        return button != nullptr && button->IsInteractable();
    }
    TeamsGiftingRequestUIHandle::Result ResultOf(const std::shared_ptr<TeamsGiftingRequestUIHandle>& handle) {
        // The result is asked for after the input that ends the popup, so the handle must keep an
        // answer given earlier. A failed result comes back as null, which the callers rule out
        // before they read the item.
        const auto result = handle->OnResult();
        RunUntil([&] { return result.IsCompleted(); });
        return result.IsCompletedSuccessfully() ? result.Result() : nullptr;
    }

    // Cooldown ends are given as offsets from this instant, and the clock stays on it until a test
    // advances it.
    const DateTime Now = DateTime(2026, 12, 30, 10, 0, 0, 0, Platform::DateTimeKind::Utc);
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    std::shared_ptr<Skips> skips = std::make_shared<Skips>();
    // The tests compare the returned item with this collection by pointer, so the popup has to
    // give back the offered object itself.
    std::shared_ptr<const ITeamsGiftingRecommendedItemsCollection> offer = Testing::ThreeItems();
};

TEST_F(TeamsGiftingRequestUIRootTest, WithoutACooldownTheRequestWaitsForAChoiceThatThenStays) {
    const auto handle = Open({});
    EXPECT_TRUE(Shown(RequestGroup));
    EXPECT_FALSE(Shown(Countdown));
    EXPECT_FALSE(Shown(AdGroup));
    EXPECT_FALSE(Shown(GemGroup));
    EXPECT_FALSE(RequestEnabled()) << "nothing chosen yet";

    ASSERT_TRUE(ClickPath(Toggles[1]));
    EXPECT_TRUE(RequestEnabled());
    // A second click on the chosen item must not clear it, otherwise the request button would be
    // enabled with nothing to request.
    ASSERT_TRUE(ClickPath(Toggles[1]));
    EXPECT_TRUE(At<Platform::Ui::Toggle>(Toggles[1])->IsOn()) << "the chosen item stays chosen";
    // Choosing another item releases the previous one, so the request below carries the first item
    // and not the second, which was chosen earlier.
    ASSERT_TRUE(ClickPath(Toggles[0]));
    EXPECT_FALSE(At<Platform::Ui::Toggle>(Toggles[1])->IsOn());

    ASSERT_TRUE(ClickPath(Request));
    const auto result = ResultOf(handle);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->RequestedItem.GetOrElse(nullptr), offer->First());
}

TEST_F(TeamsGiftingRequestUIRootTest, EachSlotShowsItsItemAndItsHelps) {
    (void)Open({});
    // The keys and help counts differ from slot to slot, so items placed in the wrong slot would
    // be noticed.
    const std::vector<std::pair<std::string, std::string>> slots = {
        {"Tool3", "3"}, {"Bucket2", "2"}, {"Gem1", "1"}};
    for (size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(Toggles[i]);
        const auto* helps = At<Platform::Ui::Text>(Toggles[i] + "/Slot/HelpAmountLabel");
        ASSERT_NE(helps, nullptr);
        EXPECT_EQ(helps->GetText(), slots[i].second);
        const auto* image = At<Platform::Ui::Image>(Toggles[i] + "/Slot/ItemImage");
        ASSERT_NE(image, nullptr);
        // The sprite is checked first because its key is read through it on the next step.
        ASSERT_TRUE(image->GetSprite());
        EXPECT_EQ(image->GetSprite()->Key(), slots[i].first);
    }
}

TEST_F(TeamsGiftingRequestUIRootTest, OneSecondBeforeTheEndTheCountdownShowsThenGivesWayByItself) {
    (void)Open(Tarnwick::Common::Option<DateTime>(Now + TimeSpan::FromSeconds(1)));
    // One second before the end the cooldown still holds: the request is hidden and the gem skip
    // is offered.
    EXPECT_FALSE(Shown(RequestGroup));
    EXPECT_TRUE(Shown(Countdown));
    EXPECT_TRUE(Shown(GemGroup));
    // The label shows the price handed over at opening, here the default of Open.
    EXPECT_EQ(At<Platform::Ui::Text>(GemSkip + "/Label")->GetText(), "100");

    // This brings the clock exactly to the end, and zero time left already counts as over. Nothing
    // is clicked or reopened; the open popup has to notice the change within the next two frames.
    clock->Advance(TimeSpan::FromSeconds(1));
    RunFrames(2);
    EXPECT_TRUE(Shown(RequestGroup));
    EXPECT_FALSE(Shown(Countdown));
    EXPECT_FALSE(Shown(GemGroup));
}

TEST_F(TeamsGiftingRequestUIRootTest, AnEndAlreadyPastOpensOnTheRequest) {
    (void)Open(Tarnwick::Common::Option<DateTime>(Now - TimeSpan::FromMinutes(5)));
    // An end five minutes ago is treated like no cooldown at all, so no countdown with a negative
    // time appears.
    EXPECT_TRUE(Shown(RequestGroup));
    EXPECT_FALSE(Shown(Countdown));
}

TEST_F(TeamsGiftingRequestUIRootTest, TheAdSkipShowsOnlyWhenItWasPossibleAtOpening) {
    for (const bool canWatch : {true, false}) {
        SCOPED_TRACE(canWatch ? "an ad was ready" : "no ad");
        // The popup is shown with a token of its own here, so that it can be taken down without an
        // answer at the end of the pass.
        Platform::Async::CancellationTokenSource showing;
        auto handle = std::make_shared<TeamsGiftingRequestUIHandle>(
            offer, Tarnwick::Common::Option<DateTime>(Now + TimeSpan::FromHours(2)), canWatch, 100, clock,
            skips);
        (void)Show<TeamsGiftingRequestUIRoot>(handle, showing.Token());
        // Checked right after Show, without waiting for the entrance, so the groups must already
        // be set when the popup appears.
        EXPECT_EQ(Shown(AdGroup), canWatch);
        EXPECT_TRUE(Shown(GemGroup));
        // Both passes open a popup with the same object name. The first has to be gone before the
        // second opens, or the paths could find the wrong one.
        showing.Cancel();
        RunFrames(5);
    }
}

TEST_F(TeamsGiftingRequestUIRootTest, AWorkingSkipOpensTheRequestAFailedOneChangesNothing) {
    (void)Open(Tarnwick::Common::Option<DateTime>(Now + TimeSpan::FromHours(2)), true);
    ASSERT_TRUE(ClickPath(AdSkip));
    ASSERT_EQ(skips->adCalls, 1);
    // An ad that does not pay out is a normal answer, not an error: the countdown stays and the ad
    // skip is still offered.
    skips->ad.TrySetResult(false);
    RunFrames(2);
    EXPECT_TRUE(Shown(Countdown)) << "a declined ad keeps the countdown";
    EXPECT_TRUE(Shown(AdGroup));

    ASSERT_TRUE(ClickPath(GemSkip));
    ASSERT_EQ(skips->gemCalls, 1);
    // The clock has not moved and two hours remain, so the popup must go by the answer of the skip
    // and not by the time to open the request.
    skips->gems.TrySetResult(true);
    RunFrames(2);
    EXPECT_TRUE(Shown(RequestGroup));
    EXPECT_FALSE(Shown(Countdown));
    EXPECT_FALSE(Shown(AdGroup));
    EXPECT_FALSE(Shown(GemGroup));
}

TEST_F(TeamsGiftingRequestUIRootTest, AnItemChosenDuringTheCooldownIsReadyOnceItEnds) {
    const auto handle = Open(Tarnwick::Common::Option<DateTime>(Now + TimeSpan::FromHours(2)));
    // The items can be chosen while the request button is hidden. The choice has to survive the
    // change of groups, so the button is enabled as soon as it appears.
    ASSERT_TRUE(ClickPath(Toggles[2]));
    ASSERT_TRUE(ClickPath(GemSkip));
    skips->gems.TrySetResult(true);
    RunFrames(2);
    EXPECT_TRUE(RequestEnabled());
    ASSERT_TRUE(ClickPath(Request));
    const auto result = ResultOf(handle);
    ASSERT_TRUE(result);
    // The third toggle, index 2, was chosen before the skip, and no further choice was made after
    // it.
    EXPECT_EQ(result->RequestedItem.GetOrElse(nullptr), offer->Third());
}

TEST_F(TeamsGiftingRequestUIRootTest, CloseBackgroundAndBackAnswerClose) {
    for (const std::string ending : {"close", "background", "back"}) {
        SCOPED_TRACE(ending);
        const auto handle = Open({});
        // With an item already chosen, leaving the popup must still answer CLOSE and not carry
        // that item along.
        ASSERT_TRUE(ClickPath(Toggles[0])) << "a choice does not count without the request";
        if (ending == "close") {
            ASSERT_TRUE(ClickPath(Panel + "CloseButton"));
        } else if (ending == "background") {
            // This tap is meant to land beside the content, on the background.
            Tap(Platform::Engine::Vector2(40, 40));
        } else {
            backButton->HandleAndroidBackButtonPressed();
        }
        EXPECT_EQ(ResultOf(handle), TeamsGiftingRequestUIResult::CLOSE);
        // The result can be there before the popup has finished, so the pass waits for completion
        // and a few frames more. The next pass opens a popup under the same name.
        RunUntil([&] { return handle->OnComplete().IsCompleted(); });
        RunFrames(5);
    }
}

TEST_F(TeamsGiftingRequestUIRootTest, ARequestWithoutAChoiceCarriesNoItemAndLogsAnError) {
    const auto handle = Open({});
    // The button is disabled until a choice; its click is raised directly.
    At<Platform::Ui::Button>(Request)->OnClick().Invoke();
    const auto result = ResultOf(handle);
    ASSERT_TRUE(result);
    // This is a result object of its own, distinct from CLOSE, with an empty item. A caller that
    // has ruled out CLOSE must therefore still check that an item is present.
    EXPECT_NE(result, TeamsGiftingRequestUIResult::CLOSE);
    EXPECT_FALSE(result->RequestedItem.HasValue());
    // The missing item is logged once as an exception, but it does not keep the popup from
    // completing.
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception, "Request teams gift with no item selected."),
              1);
}

class TeamsGiftingTeaserUIRootTest : public Quillmoor::Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        TeamsGiftingUITemplates::Register();
    }
};

TEST_F(TeamsGiftingTeaserUIRootTest, OnlyShowTeamsAnswersShowTeamsEveryOtherWayCloses) {
    const std::string teaser = "TeamsGiftingTeaserUIRoot(Clone)";
    struct Case {
        std::string ending;
        const TeamsGiftingTeaserUIResult* expected;
    };
    // The answers are shared constants compared by pointer. For the two buttons the name of the
    // case is also the name of the object, from which the click path is built below.
    for (const Case& test : std::vector<Case>{{"ShowTeamsButton", TeamsGiftingTeaserUIResult::SHOW_TEAMS},
                                              {"CloseButton", TeamsGiftingTeaserUIResult::CLOSE},
                                              {"background", TeamsGiftingTeaserUIResult::CLOSE},
                                              {"back", TeamsGiftingTeaserUIResult::CLOSE}}) {
        SCOPED_TRACE(test.ending);
        const auto handle = Show<TeamsGiftingTeaserUIRoot>(std::make_shared<TeamsGiftingTeaserUIHandle>());
        // The popup has to be past its entrance before it is given any input.
        RunFrames(30);
        if (test.ending == "background") {
            Tap(Platform::Engine::Vector2(40, 40));
        } else if (test.ending == "back") {
            backButton->HandleAndroidBackButtonPressed();
        } else {
            ASSERT_TRUE(ClickPath(teaser + "/Content/" + test.ending));
        }
        // Asked for only after the input, so the handle must also deliver an answer that was given
        // before anyone waited for it.
        const auto result = handle->OnCompleteWithResult();
        RunUntil([&] { return result.IsCompleted(); });
        ASSERT_TRUE(result.IsCompletedSuccessfully());
        EXPECT_EQ(result.Result(), test.expected);
        RunFrames(5);
        // After the answer the object itself must be gone, not just hidden, since the next pass
        // looks for the same name.
        EXPECT_EQ(Platform::Ui::UiPath::Find(teaser), nullptr);
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Gifting::UI
