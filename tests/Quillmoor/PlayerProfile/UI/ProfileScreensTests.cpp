/*
 * Checks the avatar view, the profile card and the avatar picker against a fixed clock and a fake
 * profile controller. The avatar view is tested by itself, built without a screen, while card and
 * picker are opened as real screens and used through clicks. Several tests walk a table of cases
 * within one fixture, so each round has to remove its view or close its screen before the next
 * begins. The VIP frame is the common thread: it depends on the feature, on the pass and on the
 * time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiPath.h"
#include "ProfileScreenTestSupport.h"
#include "Quillmoor/PlayerProfile/UI/PlayerAvatarPresenter.h"
#include "Quillmoor/PlayerProfile/UI/PlayerAvatarTemplate.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfileAvatarPickerUIHandle.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfileAvatarPickerUIRoot.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfilePresenter.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfileUIHandle.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfileUIRoot.h"
#include "Quillmoor/Time/ITimeProvider.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerEntryPresenter.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerPresenter.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerUIRootResult.h"
#include "Support/FakeTimeController.h"

namespace Tarnwick::Quillmoor::PlayerProfile::Testing {
namespace {

using Common::Option;
using Platform::DateTime;
using Platform::TimeSpan;

// A fixed instant lets the cases place the end of a pass exactly before, at or after the present.
const DateTime Now = DateTime(2026, 5, 1, 12, 0, 0, 0, Platform::DateTimeKind::Utc);

// An empty option stands for a value the player lacks. Leaving out the last argument gives a
// record without a pass.
std::shared_ptr<PublicProfile> Record(int level, Option<std::string> townName, Option<std::string> avatar,
                                      Option<DateTime> vipExpiry = {}) {
    auto profile = std::make_shared<PublicProfile>();
    profile->SetLevel(level);
    profile->SetTownName(townName);
    profile->SetAvatarName(avatar);
    profile->SetVIPExpiryTime(vipExpiry);
    return profile;
}

class ProfileScreensTest : public ProfileScreenFixture {
protected:
    void SetUp() override {
        ProfileScreenFixture::SetUp();
        // The view and the picker compare a pass with this clock, so it must show the same instant
        // as the case tables.
        clock->SetUtcNow(Now);
    }

    std::shared_ptr<Platform::Di::Container> GameContainer(std::shared_ptr<VIP::IVIPController> vip) {
        auto container = Platform::Di::Container::Create();
        container->Bind<Time::ITimeProvider>().FromInstance(clock);
        container->Bind<IPlayerProfileController>().FromInstance(profiles);
        // A null controller leaves the interface unbound instead of binding a null pointer. That
        // is how the tests produce a game without VIP.
        if (vip) {
            container->Bind<VIP::IVIPController>().FromInstance(vip);
        }
        return container;
    }
    static std::string SpriteOf(const Platform::Ui::Image& image) {
        // An image without a sprite gives a readable mismatch in the test output instead of a null
        // dereference.
        return image.GetSprite() ? image.GetSprite()->Key() : "<none>";
    }
    static Platform::Engine::GameObject* Find(const std::string& path) {
        return Platform::Ui::UiPath::Find(path);
    }

    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    std::shared_ptr<FakeProfileController> profiles = std::make_shared<FakeProfileController>();
};

// The picture depends on the avatar name alone, and the frame needs everything else at once: an
// injected view, a bound controller, a feature both enabled and unlocked, and a pass that ends
// later than now. At 12:00 a pass until 13:00 is framed, one until 12:00 is not, nor is one until
// 11:00.
TEST_F(ProfileScreensTest, TheAvatarViewShowsThePictureAndTheFrameOnlyForARunningPassWithTheFeature) {
    const auto on = std::make_shared<FakeVIPController>(true, true);
    const struct Case {
        const char* name;
        Option<std::string> avatar;
        std::shared_ptr<VIP::IVIPController> vip;
        // When this is false the view gets neither clock nor VIP controller, and must still show
        // the picture without a frame.
        bool injected;
        Option<DateTime> expiry;
        const char* sprite;
        bool framed;
    } cases[] = {
        {"no avatar", {}, on, true, {}, "Icons/Avatar", false},
        {"an avatar the catalogue lacks", std::string("Avatar99"), on, true, {}, "Icons/Avatar", false},
        {"a known avatar, pass ahead", std::string("Avatar03"), on, true, Now + TimeSpan::FromHours(1),
         "Avatars/Avatar03", true},
        {"pass ends right now", std::string("Avatar03"), on, true, Now, "Avatars/Avatar03", false},
        {"pass over", std::string("Avatar03"), on, true, Now - TimeSpan::FromHours(1), "Avatars/Avatar03",
         false},
        {"feature off", std::string("Avatar03"), std::make_shared<FakeVIPController>(false, true), true,
         Now + TimeSpan::FromHours(1), "Avatars/Avatar03", false},
        {"feature locked", std::string("Avatar03"), std::make_shared<FakeVIPController>(true, false), true,
         Now + TimeSpan::FromHours(1), "Avatars/Avatar03", false},
        {"no VIP controller", std::string("Avatar03"), nullptr, true, Now + TimeSpan::FromHours(1),
         "Avatars/Avatar03", false},
        {"never injected", std::string("Avatar03"), on, false, Now + TimeSpan::FromHours(1),
         "Avatars/Avatar03", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& view = PlayerAvatarTemplate::Build(UiFixture::Root().GetTransform(), "Avatar", 200);
        if (c.injected) {
            GameContainer(c.vip)->Inject(view);
        }
        // Clearing here, after the build and before the update, makes the count below belong to
        // this case alone.
        Logs().Clear();
        view.UpdateAvatarVisuals(*Record(3, std::string("Elmwood"), c.avatar, c.expiry));
        EXPECT_EQ(SpriteOf(*view.GetComponent<Platform::Ui::Image>()), c.sprite);
        EXPECT_EQ(view.VIPFrame->ActiveSelf(), c.framed);
        // The missing name and the unknown name both fall back to the same sprite; the warning is
        // checked for the unknown one, where it must appear once.
        if (c.avatar.Exists([](const std::string& name) { return name == "Avatar99"; })) {
            EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning,
                                   "Catalog doesn't contain an entry with key Avatar99"),
                      1);
        }
        // No frame runs in this loop, so the view is destroyed immediately rather than left beside
        // the next one under the same root.
        Platform::Engine::Object::DestroyImmediate(&view.GetGameObject());
    }
}

// Level 0 must appear as "0" and not as an empty text. A name of three spaces is not an empty
// string, yet it counts as blank and hides the whole text object.
TEST_F(ProfileScreensTest, TheCardShowsLevelNameAndEditMarksAndHidesABlankName) {
    const struct {
        const char* name;
        std::shared_ptr<PublicProfile> record;
        const char* level;
        bool nameShown;
    } cases[] = {
        {"level 0 and a name", Record(0, std::string("Elmwood"), {}), "0", true},
        {"a blank name", Record(12, std::string("   "), std::string("Avatar02")), "12", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The record has to be in place before Open, because the card is filled while the screen
        // opens.
        profiles->profile = c.record;
        const auto handle = Open<PlayerProfileUIRoot>(
            std::make_shared<PlayerProfileUIHandle>(profiles, GameContainer(nullptr)));
        // The lookup is dereferenced directly, so it relies on Open having created the root and on
        // the previous round's root being gone.
        auto& card =
            *Platform::Engine::Object::FindObjectOfType<PlayerProfileUIRoot>()->PlayerProfilePresenter;
        EXPECT_EQ(card.PlayerLevelText->GetText(), c.level);
        EXPECT_EQ(card.TownNameText->GetGameObject().ActiveSelf(), c.nameShown);
        if (c.nameShown) {
            EXPECT_EQ(card.TownNameText->GetText(), "Elmwood");
        }
        EXPECT_FALSE(card.FacebookContent->ActiveSelf());
        for (const auto& icon : card.EditIcons) {
            EXPECT_TRUE(icon->ActiveSelf()) << "the own profile is editable";
        }
        // The same card is set up again as somebody else's profile. This proves that the marks are
        // switched off, not merely absent from the start.
        card.Setup(*c.record, false);
        for (const auto& icon : card.EditIcons) {
            EXPECT_FALSE(icon->ActiveSelf());
        }
        PressBack();
        // Waiting for completion keeps the next round from finding this card instead of its own.
        RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    }
}

// The fake's record stays null here, so the screen receives an empty option and has to remain
// usable enough to be left.
TEST_F(ProfileScreensTest, WithoutAProfileOnlyTheCloseButtonAndBackgroundShowAndTheBackgroundCloses) {
    const auto handle =
        Open<PlayerProfileUIRoot>(std::make_shared<PlayerProfileUIHandle>(profiles, GameContainer(nullptr)));
    // The card is still found by its path, so it is inactive rather than missing.
    EXPECT_FALSE(Find("PlayerProfileUIRoot(Clone)/Content/Card")->ActiveSelf());
    TapBackground();
    RunUntil([&] { return handle->OnComplete().IsCompleted(); });
}

TEST_F(ProfileScreensTest, TheCardsButtonsStartTheFlowsAndTheCardShowsTheirOutcome) {
    profiles->profile = Record(4, std::string("Elmwood"), std::string("Avatar01"));
    const auto handle =
        Open<PlayerProfileUIRoot>(std::make_shared<PlayerProfileUIHandle>(profiles, GameContainer(nullptr)));
    auto& card = *Platform::Engine::Object::FindObjectOfType<PlayerProfileUIRoot>()->PlayerProfilePresenter;
    // The click starts a flow whose task stays pending until flowDone is completed further down.
    ASSERT_TRUE(ClickPath("PlayerProfileUIRoot(Clone)/Content/Card/AvatarButton"));
    EXPECT_EQ(profiles->avatarChanges, 1);
    // The record changes while the flow is still running. The card must not pick it up yet, or the
    // player would see a half-finished change.
    profiles->profile = Record(4, std::string("Harbour"), std::string("Avatar05"));
    EXPECT_EQ(card.TownNameText->GetText(), "Elmwood") << "the card waits for the flow to end";
    profiles->flowDone.TrySetResult();
    // One frame lets the code waiting on the flow continue and read the record again.
    RunFrame();
    EXPECT_EQ(card.TownNameText->GetText(), "Harbour");
    EXPECT_EQ(SpriteOf(*card.AvatarPresenter->GetComponent<Platform::Ui::Image>()), "Avatars/Avatar05");
    // The shared task is already complete, so this second flow ends at once and just its start is
    // counted.
    ASSERT_TRUE(ClickPath("PlayerProfileUIRoot(Clone)/Content/Card/TownNameButton"));
    EXPECT_EQ(profiles->renames, 1);
    // A finished flow returns to the card; it does not close the screen.
    EXPECT_FALSE(handle->OnExitIdle().IsCompleted());
}

// The pass is the player's own, so one answer applies to all entries of a case. From 1 May, two
// days ahead is 3 May and gives frames, while two days back is 29 April and gives none.
TEST_F(ProfileScreensTest, EveryPickerEntryWearsTheFrameExactlyWhileTheOwnPassRuns) {
    const struct {
        const char* name;
        std::shared_ptr<VIP::IVIPController> vip;
        Option<DateTime> expiry;
        bool framed;
    } cases[] = {
        {"pass ahead", std::make_shared<FakeVIPController>(true, true), Now + TimeSpan::FromDays(2), true},
        {"pass over", std::make_shared<FakeVIPController>(true, true), Now - TimeSpan::FromDays(2), false},
        {"feature locked", std::make_shared<FakeVIPController>(true, false), Now + TimeSpan::FromDays(2),
         false},
        {"no VIP controller", nullptr, Now + TimeSpan::FromDays(2), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        profiles->profile = Record(9, std::string("Elmwood"), std::string("Avatar02"), c.expiry);
        // The picker's handle takes the clock and the VIP controller directly, without a
        // container, so null is passed on as it is.
        auto handle = std::make_shared<PlayerProfileAvatarPickerUIHandle>(profiles, clock, c.vip);
        // The choice is preset before opening, so that the matching entry is marked and confirming
        // without a tap returns it.
        handle->Selection = std::string("Avatar02");
        Open<PlayerProfileAvatarPickerUIRoot>(handle);
        // This refers to entries owned by the open picker, so the checks that use it come before
        // the confirm click.
        const auto& entries = Platform::Engine::Object::FindObjectOfType<PlayerProfileAvatarPickerUIRoot>()
                                  ->SpritePickerPresenter->Presenters();
        // The number follows the avatar catalogue loaded by the fixture and changes when that
        // catalogue gains or loses an entry.
        ASSERT_EQ(entries.size(), 8U);
        for (const auto& [key, entry] : entries) {
            EXPECT_EQ(entry->GetComponent<PlayerAvatarPresenter>()->VIPFrame->ActiveSelf(), c.framed) << key;
        }
        EXPECT_TRUE(entries.at("Avatar02")->SelectorImage->Enabled());
        ASSERT_TRUE(ClickPath("PlayerProfileAvatarPickerUIRoot(Clone)/Content/ConfirmButton"));
        const auto result = handle->OnResult();
        // The result is read after the screen has completed, when its task holds a value.
        RunUntil([&] { return handle->OnComplete().IsCompleted(); });
        EXPECT_EQ(result.Result().Selection.GetOrElse("<none>"), "Avatar02")
            << "confirming keeps the current one";
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::PlayerProfile::Testing
