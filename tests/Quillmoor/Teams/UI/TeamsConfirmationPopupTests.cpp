/*
 * Runs the team popups on the screen framework without a display: the leave, kick and promote
 * confirmations, the notice for a leader who wants to leave, and the logo picker. A test shows a
 * popup, keeps its handle, answers through a click, a tap or the back key, and runs frames until
 * the handle's tasks complete. OnResult gives the answer and OnComplete tells that the popup has
 * finished. Rounds in a loop wait for the popup to close before the next one opens, because the
 * object paths would otherwise be shared by two popups.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/Root/RootContext.h"
#include "Quillmoor/Teams/UI/TeamsConfirmationUITemplates.h"
#include "Quillmoor/Teams/UI/TeamsLeaveConfirmationUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsLeaveWhileLeaderUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsLogoSpritePickerUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsLogoSpritePickerUITemplate.h"
#include "Quillmoor/Teams/UI/TeamsMemberKickConfirmationUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsMemberPromoteConfirmationUIRoot.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerEntryPresenter.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerPresenter.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonController.h"
#include "Quillmoor/UI/Core/UIRootController.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::Teams {
namespace {

using Result = const TeamsConfirmationPopupUIResult*;

// The prefixes end in a slash so that a child's name can be added directly. The "(Clone)" part
// belongs to the name of the instance on screen.
const std::string Leave = "TeamsLeaveConfirmationUIRoot(Clone)/Content/";
const std::string Kick = "TeamsMemberKickConfirmationUIRoot(Clone)/Content/";
const std::string Promote = "TeamsMemberPromoteConfirmationUIRoot(Clone)/Content/";
const std::string Notice = "TeamsLeaveWhileLeaderUIRoot(Clone)/Content/";
const std::string Logos = "TeamsLogoSpritePickerUIRoot(Clone)/Content/";

// Results are compared as pointers against the shared OK and CANCEL objects. Turning them into
// names makes a failed check print words instead of addresses.
std::string Name(Result result) {
    return result == TeamsConfirmationPopupUIResult::OK       ? "OK"
           : result == TeamsConfirmationPopupUIResult::CANCEL ? "CANCEL"
                                                              : "<other>";
}

// The real screen framework headless with the teams templates.
class TeamsConfirmationPopupTest : public Quillmoor::Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        TeamsConfirmationUITemplates::Register();
        // The logo picker reads the shipped logo catalog.
        const char* source = std::getenv("QUILL_SOURCE_DIR");
        // Without the environment variable the catalog is looked up from the working directory, so
        // the tests then have to be started in the source root.
        const std::filesystem::path catalogs = std::filesystem::path(source != nullptr ? source : ".") /
                                               "content" / "Resources" / "SpriteCatalogs";
        // The directories have to exist first, because copy_file does not create them. Overwriting
        // is allowed so that a copy left by an earlier test does not make this one throw.
        std::filesystem::create_directories(ContentDir() / "Resources" / "SpriteCatalogs");
        std::filesystem::copy_file(
            catalogs / "TeamsLogosSpriteCatalog.json",
            ContentDir() / "Resources" / "SpriteCatalogs" / "TeamsLogosSpriteCatalog.json",
            std::filesystem::copy_options::overwrite_existing);
        TeamsLogoSpritePickerUITemplate::Register();
    }

    std::shared_ptr<TeamsMemberKickConfirmationUIHandle> ShowKick() {
        return Show<TeamsMemberKickConfirmationUIRoot>(
            std::make_shared<TeamsMemberKickConfirmationUIHandle>(), cts.Token());
    }
    // A missing object and a hidden one both count as not active, so the same check works for a
    // closed popup and for a part that is switched off.
    static bool Active(const std::string& path) {
        auto* object = Platform::Ui::UiPath::Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
};

// Five ways of answering are tried on the kick confirmation: the OK button must give OK, and
// cancel, close, a background tap and the back key must all give CANCEL.
TEST_F(TeamsConfirmationPopupTest, OnlyOkAnswersOkAndEveryOtherWayCancels) {
    const struct {
        const char* name;
        std::function<void()> answer;
        Result expected;
    } ways[] = {
        {"ok", [this] { ASSERT_TRUE(ClickPath(Kick + "OkButton")); }, TeamsConfirmationPopupUIResult::OK},
        {"cancel", [this] { ASSERT_TRUE(ClickPath(Kick + "CancelButton")); },
         TeamsConfirmationPopupUIResult::CANCEL},
        {"close", [this] { ASSERT_TRUE(ClickPath(Kick + "CloseButton")); },
         TeamsConfirmationPopupUIResult::CANCEL},
        {"background", [this] { Tap(Platform::Engine::Vector2(40, 40)); },
         TeamsConfirmationPopupUIResult::CANCEL},
        {"back key", [this] { backButton->HandleAndroidBackButtonPressed(); },
         TeamsConfirmationPopupUIResult::CANCEL},
    };
    for (const auto& way : ways) {
        auto handle = ShowKick();
        // The result task is fetched before the answer is given, so the check covers a caller who
        // is already waiting.
        const auto result = handle->OnResult();
        way.answer();
        RunUntil([&] { return result.IsCompleted(); });
        ASSERT_TRUE(result.IsCompletedSuccessfully()) << way.name;
        EXPECT_EQ(Name(result.Result()), Name(way.expected)) << way.name;
        // The result can be there before the popup has closed. Waiting for completion keeps the
        // next round's click from landing on the old popup, which has the same path.
        RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    }
}

TEST_F(TeamsConfirmationPopupTest, TheFirstAnswerCountsAndALaterOneChangesNothing) {
    auto handle = ShowKick();
    const auto result = handle->OnResult();
    auto* root = Platform::Engine::Object::FindObjectOfType<TeamsMemberKickConfirmationUIRoot>();
    ASSERT_NE(root, nullptr);

    // Both in one frame, before the idle phase resumes.
    root->SetOkResult();
    root->SetCancelResult();
    // The back key adds a third answer through a different route, and it must be ignored like the
    // direct cancel.
    backButton->HandleAndroidBackButtonPressed();
    RunUntil([&] { return result.IsCompleted(); });

    EXPECT_EQ(Name(result.Result()), "OK");
}

TEST_F(TeamsConfirmationPopupTest, ACancelledScreenEndsTheWaitWithoutAnAnswer) {
    // A token source of its own lets this test cancel the one screen and leaves the fixture's cts
    // alone.
    Platform::Async::CancellationTokenSource screen;
    auto handle = Show<TeamsMemberPromoteConfirmationUIRoot>(
        std::make_shared<TeamsMemberPromoteConfirmationUIHandle>(), screen.Token());
    const auto result = handle->OnResult();

    screen.Cancel();
    RunUntil([&] { return result.IsCompleted(); });

    // The task has to end, or a caller would wait forever, but it must not end successfully: a
    // cancelled screen is not the same as the CANCEL answer.
    EXPECT_FALSE(result.IsCompletedSuccessfully());
    RunFrames(3);
    EXPECT_FALSE(Active(Promote + "OkButton")) << "the screen is gone";
}

TEST_F(TeamsConfirmationPopupTest, TheLeaveConfirmationWarnsOnlyALeaderThatTheTeamWillBeDeleted) {
    for (const bool isLeader : {true, false}) {
        SCOPED_TRACE(isLeader ? "leader" : "member");
        auto handle = Show<TeamsLeaveConfirmationUIRoot>(
            std::make_shared<TeamsLeaveConfirmationUIHandle>(isLeader), cts.Token());
        // The message is shown to everyone, while the warning depends on the flag given to the
        // handle.
        EXPECT_EQ(Active(Leave + "LeaderWarning"), isLeader);
        EXPECT_TRUE(Active(Leave + "Message"));
        ASSERT_TRUE(ClickPath(Leave + "OkButton"));
        RunUntil([&] { return handle->OnComplete().IsCompleted(); });
        // The result can still be read from the handle after the popup has completed.
        EXPECT_EQ(Name(handle->OnResult().Result()), "OK");
    }
}

TEST_F(TeamsConfirmationPopupTest, TheLeaderNoticeEndsOnOkOrABackgroundTapAndTheBackKeyTapsOk) {
    const struct {
        const char* name;
        std::function<void()> answer;
    } ways[] = {
        {"ok", [this] { ASSERT_TRUE(ClickPath(Notice + "OkButton")); }},
        {"background", [this] { Tap(Platform::Engine::Vector2(40, 40)); }},
        {"back key", [this] { backButton->HandleAndroidBackButtonPressed(); }},
    };
    for (const auto& way : ways) {
        const auto handle = TeamsLeaveWhileLeaderUIRoot::Show(*controller, cts.Token());
        // The answer is given once the notice has entered its idle phase, not while it is still
        // opening.
        RunUntil([&] { return handle->OnEnterIdle().IsCompleted(); });
        EXPECT_TRUE(controller->HasAnyBlockingUI()) << way.name;
        way.answer();
        RunUntil([&] { return handle->OnComplete().IsCompleted(); });
        // The notice offers no choice, so there is no result to compare. Each way of closing it
        // has to complete the handle without an error or a cancellation.
        EXPECT_TRUE(handle->OnComplete().IsCompletedSuccessfully()) << way.name;
    }
}

// Measures the three confirmations in their laid-out form. The leave popup is shown for a leader,
// so its extra warning is part of the layout being checked.
TEST_F(TeamsConfirmationPopupTest, ThePopupsAreReadableOnThePhoneCanvas) {
    for (const std::string& path : {Leave, Kick, Promote}) {
        SCOPED_TRACE(path);
        if (path == Leave) {
            Show<TeamsLeaveConfirmationUIRoot>(std::make_shared<TeamsLeaveConfirmationUIHandle>(true),
                                               cts.Token());
        } else if (path == Kick) {
            ShowKick();
        } else {
            Show<TeamsMemberPromoteConfirmationUIRoot>(
                std::make_shared<TeamsMemberPromoteConfirmationUIHandle>(), cts.Token());
        }
        LayOut();
        // The trailing slash is cut off the prefix to get the path of the Content panel itself.
        const auto panel = ScreenRect(*Platform::Ui::UiPath::Find(path.substr(0, path.size() - 1))
                                           ->GetComponent<Platform::Ui::RectTransform>());
        // The panel must be centred on 540, 960, the middle of a canvas of 1080 by 1920, to within
        // one unit.
        EXPECT_NEAR(panel.Center().x, 540, 1);
        EXPECT_NEAR(panel.Center().y, 960, 1);
        for (const char* button : {"OkButton", "CancelButton"}) {
            const auto rect = ScreenRect(
                *Platform::Ui::UiPath::Find(path + button)->GetComponent<Platform::Ui::RectTransform>());
            // These are the least sizes for a button to count as easy to hit. The centre test
            // allows a button to touch the panel's edge but not to sit outside it.
            EXPECT_GE(rect.width, 160) << button;
            EXPECT_GE(rect.height, 100) << button;
            EXPECT_TRUE(panel.Contains(rect.Center())) << button;
        }
        backButton->HandleAndroidBackButtonPressed();
        // The frames give the popup time to close, so that the next one is measured alone.
        RunFrames(60);
    }
}

// --- Logo picker ------------------------------------------------------------------------------------------

class TeamsLogoPickerTest : public TeamsConfirmationPopupTest {
protected:
    // Opens the picker with a logo already chosen. A null leaves the handle's selection as it was
    // created, which is different from naming a logo that does not exist.
    std::shared_ptr<TeamsLogoSpritePickerUIHandle> Open(const char* current) {
        auto handle = std::make_shared<TeamsLogoSpritePickerUIHandle>();
        if (current != nullptr) {
            handle->Selection = std::string(current);
        }
        return Show<TeamsLogoSpritePickerUIRoot>(handle, cts.Token());
    }
    // The logos shown, and those framed as the choice, in key order.
    static std::vector<std::string> Keys(bool framedOnly) {
        // Sorting makes the list comparable with a fixed one, whatever order the presenters are
        // stored in.
        std::vector<std::string> keys;
        auto* root = Platform::Engine::Object::FindObjectOfType<TeamsLogoSpritePickerUIRoot>();
        for (const auto& [key, entry] : root->SpritePickerPresenter->Presenters()) {
            // A visible selector image is what frames an entry, so the chosen logo is read from
            // the screen and not from the handle.
            if (!framedOnly || entry->SelectorImage->Enabled()) {
                keys.push_back(key);
            }
        }
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    static std::string Picked(const std::shared_ptr<TeamsLogoSpritePickerUIHandle>& handle) {
        const auto result = handle->OnResult();
        if (!result.IsCompletedSuccessfully()) {
            return "<no result>";
        }
        return result.Result().Selection.GetOrElse("<none>");
    }
};

TEST_F(TeamsLogoPickerTest, ThePickerOpensOnTheCurrentLogoAndGivesTheOnePicked) {
    auto handle = Open("Fox");
    EXPECT_EQ(Keys(false), (std::vector<std::string>{"Bear", "Deer", "Fox", "Hedgehog", "Owl", "Rabbit"}));
    EXPECT_EQ(Keys(true), std::vector<std::string>{"Fox"});

    ASSERT_TRUE(ClickPath(Logos + "Grid/Entry_Owl"));
    // The frame has to move from Fox to Owl. Comparing the whole list also shows that Fox is no
    // longer framed.
    EXPECT_EQ(Keys(true), std::vector<std::string>{"Owl"});
    ASSERT_TRUE(ClickPath(Logos + "ConfirmButton"));
    RunUntil([&] { return handle->OnComplete().IsCompleted(); });

    EXPECT_EQ(Picked(handle), "Owl");
}

TEST_F(TeamsLogoPickerTest, AnUnknownLogoSelectsNothingAndClosingPicksNone) {
    // "Dragon" is not among the six logos of the catalog. The picker still opens and frames
    // nothing, instead of failing or falling back to the first entry.
    auto handle = Open("Dragon");
    EXPECT_TRUE(Keys(true).empty());

    ASSERT_TRUE(ClickPath(Logos + "Grid/Entry_Bear"));
    ASSERT_TRUE(ClickPath(Logos + "CloseButton"));
    RunUntil([&] { return handle->OnComplete().IsCompleted(); });

    EXPECT_EQ(Picked(handle), "<none>") << "a highlighted logo is not a choice until confirmed";
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams
