/*
 * Drives the town name badge through its real template, signal bus and profile aggregate, with an
 * in-memory save and a fake profile controller. A test changes the save or fires a signal, steps
 * frames or layout, and reads the shown name, size, offset or avatar. Badge() must run before
 * Offset() or View(), because it creates the objects those two dereference. Saves and profiles the
 * badge should find at its start have to be in place before that call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Core/Event.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/LayoutUtility.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Gameplay/Signals/MapDraggingEvent.h"
#include "Quillmoor/PlayerProfile/Commands/SetTownNameCommand.h"
#include "Quillmoor/PlayerProfile/IPlayerProfileController.h"
#include "Quillmoor/PlayerProfile/PlayerProfileAggregate.h"
#include "Quillmoor/PlayerProfile/PlayerProfileSettings.h"
#include "Quillmoor/PlayerProfile/ProfileTestSupport.h"
#include "Quillmoor/PlayerProfile/PublicProfile.h"
#include "Quillmoor/PlayerProfile/StopUpdatingDisplayNameSignal.h"
#include "Quillmoor/PlayerProfile/UI/PlayerAvatarPresenter.h"
#include "Quillmoor/TownMap/TownMapTemplate.h"
#include "Quillmoor/TownMap/TownNamePresenter.h"
#include "Quillmoor/UI/Common/Layout/ContentOffsetView.h"
#include "Quillmoor/VisualProgression/TaskPopup.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::TownMap {
namespace {

using Gameplay::Signals::MapDraggingEvent;
using Platform::Async::Task;
using PlayerProfile::StopUpdatingDisplayNameSignal;

// Counts the profile screens asked for; the public profile is the test's.
class FakeProfileController final : public PlayerProfile::IPlayerProfileController {
public:
    Platform::Event<std::string>& CurrentPlayerAvatarChanged() override { return avatarChanged; }
    // The answers here are finished tasks or empty values, so code that awaits this controller has
    // nothing to wait for and no frames need to run.
    Task<TownNameChangeResult> RequestTownNameChange(std::string /*townName*/, Ct /*ct*/) override {
        return Task<TownNameChangeResult>::FromResult({});
    }
    Task<> RequestRename(Ct /*ct*/) override { return Task<>::CompletedTask(); }
    [[nodiscard]] int32_t GetNameChangeCost() const override { return 0; }
    [[nodiscard]] std::vector<NameDeclineReasonType> ValidateName(
        const std::string& /*value*/) const override {
        return {};
    }
    Task<> ChangePlayerAvatar(Ct /*ct*/) override { return Task<>::CompletedTask(); }
    // Hands out the same object the test holds, through a pointer to its read-only interface. A
    // later change made through the profile field is therefore visible to code that kept an
    // earlier result.
    [[nodiscard]] PlayerProfile::PublicProfileOption GetCurrentPlayerProfile() const override {
        if (!profile) {
            return {};
        }
        return std::shared_ptr<const PlayerProfile::IReadOnlyPublicProfile>(profile);
    }
    Task<> ShowPlayerProfile(Ct /*ct*/) override {
        ++profilesShown;
        return Task<>::CompletedTask();
    }
    Task<> RunFTUEFlow(Ct /*ct*/) override { return Task<>::CompletedTask(); }

    Platform::Event<std::string> avatarChanged;
    int profilesShown = 0;
    // Null: no public profile.
    std::shared_ptr<PlayerProfile::PublicProfile> profile;
};

// The badge as the task screen's map view builds it, on a screen that is not set up.
class TownNamePresenterTest : public Platform::Testing::UiFixture {
protected:
    // The bus is resolved after its installer and both signals are in the container. The default
    // name is set here, ahead of the Badge() call that sets up and shows the badge.
    void SetUp() override {
        UiFixture::SetUp();
        container_ = Platform::Di::Container::Create();
        container_->Install<Platform::Di::SignalBusInstaller>();
        container_->DeclareSignal<MapDraggingEvent>();
        container_->DeclareSignal<StopUpdatingDisplayNameSignal>();
        bus = container_->Resolve<Platform::Di::SignalBus>();
        settings->DefaultTownName = "Quillmoor";
    }
    // The view goes before the base fixture is torn down and while the container and the fakes,
    // which are members, still exist. It is null in a test that never called Badge().
    void TearDown() override {
        if (view_ != nullptr) {
            Platform::Engine::Object::DestroyImmediate(view_);
        }
        UiFixture::TearDown();
    }

    // Builds the view inactive, so that the badge is set up with its bus, aggregate and controller
    // before it is first enabled, then lays it out once. Call it once per test: a second call
    // would overwrite view_, and TearDown destroys only the view stored there.
    TownNamePresenter& Badge() {
        view_ = Platform::Engine::GameObject::Create("MetaView", &Root());
        view_->AddComponent<Platform::Ui::RectTransform>().Stretch();
        view_->SetActive(false);
        auto& popup = view_->AddComponent<VisualProgression::TaskPopup>();
        TownMapTemplate::BuildControls(popup, view_->GetTransform(), 0.5F);
        badge_ = popup.TownNamePresenter();
        badge_->Setup(bus, aggregate, profiles, *container_, nullptr);
        view_->SetActive(true);
        LayOut();
        return *badge_;
    }
    [[nodiscard]] float Offset() const { return badge_->ContentOffsetView->NormalizedOffset; }
    // Changes the save alone. Nothing is fired and the badge isn't called, so a test that wants
    // the new name shown has to trigger the refresh itself.
    void Rename(const std::string& name) { saves->ModifySave(PlayerProfile::SetTownNameCommand(name)); }
    [[nodiscard]] Platform::Engine::GameObject& View() const { return *view_; }

    std::shared_ptr<Platform::Di::SignalBus> bus;
    std::shared_ptr<PlayerProfile::Testing::MemorySaveController> saves =
        std::make_shared<PlayerProfile::Testing::MemorySaveController>();
    std::shared_ptr<PlayerProfile::PlayerProfileSettings> settings =
        std::make_shared<PlayerProfile::PlayerProfileSettings>();
    // Declared after settings and saves because its initializer uses both, and members are
    // initialized in declaration order.
    std::shared_ptr<PlayerProfile::PlayerProfileAggregate> aggregate =
        std::make_shared<PlayerProfile::PlayerProfileAggregate>(settings, saves);
    std::shared_ptr<FakeProfileController> profiles = std::make_shared<FakeProfileController>();

private:
    // Kept as a member because the badge's Setup receives the container by reference; it has to
    // outlive the view.
    std::shared_ptr<Platform::Di::Container> container_;
    Platform::Engine::GameObject* view_ = nullptr;
    TownNamePresenter* badge_ = nullptr;
};

TEST_F(TownNamePresenterTest, WithoutASavedNameTheBadgeShowsTheDefaultOne) {
    EXPECT_EQ(Badge().ShownName(), "Quillmoor");
}

TEST_F(TownNamePresenterTest, ARenameThatFailedStillRefreshesTheName) {
    // Stored before the badge exists, so Elmwood is the name it starts with and not the result of
    // a refresh.
    Rename("Elmwood");
    auto& badge = Badge();
    ASSERT_EQ(badge.ShownName(), "Elmwood");

    Rename("Oakridge");
    // The false marks the rename as failed. Oakridge is already in the save, and the badge is
    // expected to read it again regardless of the flag.
    bus->Fire(StopUpdatingDisplayNameSignal{false});

    EXPECT_EQ(badge.ShownName(), "Oakridge");
}

TEST_F(TownNamePresenterTest, ALongerNameWidensTheBadgeToItsContentInOneLayoutPass) {
    auto& badge = Badge();
    auto& rect = *badge.GetRectTransform();
    // Measured after the layout pass inside Badge(), so it is the settled width for the default
    // name. The longer name then gets exactly one further pass.
    const float before = rect.GetRect().width;
    Rename("Quillmoor-on-the-Hill");
    badge.UpdateTownName();
    LayOut();

    EXPECT_GT(rect.GetRect().width, before);
    EXPECT_FLOAT_EQ(rect.GetRect().width,
                    Platform::Ui::LayoutUtility::GetPreferredSize(*badge.Content.Get(), 0));
    EXPECT_FLOAT_EQ(rect.GetRect().height,
                    Platform::Ui::LayoutUtility::GetPreferredSize(*badge.Content.Get(), 1));
}

TEST_F(TownNamePresenterTest, DraggingTheMapSlidesTheBadgeOutAndBackInTheAnimationTime) {
    Badge();
    bus->Fire(MapDraggingEvent{true});
    // The slide is expected to take no more than 15 frames. After 7 the offset must lie strictly
    // between 0 and 1, which a jump to the end would fail, and after 8 more it must be 1.
    RunFrames(7);
    const float halfway = Offset();
    RunFrames(8);
    EXPECT_GT(halfway, 0.0F);
    EXPECT_LT(halfway, 1.0F);
    EXPECT_FLOAT_EQ(Offset(), 1.0F);

    bus->Fire(MapDraggingEvent{false});
    RunFrames(15);
    EXPECT_FLOAT_EQ(Offset(), 0.0F);
}

TEST_F(TownNamePresenterTest, ADragEndWhileTheBadgeIsHiddenDoesNothing) {
    auto& badge = Badge();
    bus->Fire(MapDraggingEvent{true});
    RunFrames(15);
    // The badge is hidden when fully out, at offset 1. If it still acted on the drag end, the 15
    // frames below would be enough to bring it back to 0.
    badge.GetGameObject().SetActive(false);
    bus->Fire(MapDraggingEvent{false});
    RunFrames(15);
    EXPECT_FLOAT_EQ(Offset(), 1.0F);
}

TEST_F(TownNamePresenterTest, EachTapOpensTheProfileOnceAlsoAfterReopening) {
    auto& badge = Badge();
    // Closing and reopening runs the disable and enable steps a second time. A listener added on
    // each enable without being removed would make the count 2 and open the profile twice per tap.
    View().SetActive(false);
    View().SetActive(true);
    LayOut();

    EXPECT_EQ(badge.Button->OnClick().ListenerCount(), 1U);
    ClickPath("Canvas/MetaView/TownName");
    ClickPath("Canvas/MetaView/TownName");
    EXPECT_EQ(profiles->profilesShown, 2);
}

TEST_F(TownNamePresenterTest, TheBadgeDrawsTheOwnAvatarAndRedrawsItWhenAPickedOneIsStored) {
    // The catalogue is registered before Badge() builds the avatar, so both keys can be resolved
    // to sprites when the picture is first drawn.
    Platform::Engine::Resources::RegisterText(
        "SpriteCatalogs/AvatarSpriteCatalog",
        R"({"Catalog": [{"Key": "Avatar01", "Sprite": "Avatars/Avatar01"},
                        {"Key": "Avatar05", "Sprite": "Avatars/Avatar05"}], "Fallback": "Icons/Avatar"})");
    profiles->profile = std::make_shared<PlayerProfile::PublicProfile>();
    profiles->profile->SetAvatarName(std::string("Avatar01"));
    auto& badge = Badge();
    const auto& picture = *badge.PlayerAvatarPresenter->GetComponent<Platform::Ui::Image>();
    EXPECT_EQ(picture.GetSprite()->Key(), "Avatars/Avatar01");

    // The profile changes before the event is raised, so a handler gets Avatar05 whether it uses
    // the event's argument or asks the controller again.
    profiles->profile->SetAvatarName(std::string("Avatar05"));
    profiles->avatarChanged.Invoke("Avatar05");
    EXPECT_EQ(picture.GetSprite()->Key(), "Avatars/Avatar05");
    // The registration was made through a static call and isn't tied to the fixture, so it is
    // cleared here to keep it from reaching later tests.
    Platform::Engine::Resources::Clear();
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::TownMap
