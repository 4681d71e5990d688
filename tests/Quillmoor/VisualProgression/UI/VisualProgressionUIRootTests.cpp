/*
 * Runs the renovation reveal screen through the real screen controller and checks its picture, its
 * flyers and the timing of each step. SetUp registers templates for the screen and two pictures;
 * Open wraps a payload in a handle and asks the controller to show it. From there the handle's
 * stages tell how far the screen has come: OnStart, OnEnterIdle, OnExitIdle after a tap and the
 * reveal, and OnComplete once hidden. Tests run frames until a stage or a visible value is reached
 * and compare the time that took. The token source ends whatever is still open, so it is cancelled
 * before the services go.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Camera.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/Items/SimpleItemPresenter.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonController.h"
#include "Quillmoor/UI/Core/UIRootController.h"
#include "Quillmoor/UI/Core/UIRootProvider.h"
#include "Quillmoor/VisualProgression/UI/VisualProgressionUIHandle.h"
#include "Quillmoor/VisualProgression/UI/VisualProgressionUIRoot.h"
#include "Quillmoor/VisualProgression/UI/VisualProgressionUITemplate.h"
#include "Support/FakeBackButtonInput.h"
#include "Support/FakeUIBlockController.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::VisualProgression::UI {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::LogType;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Ui::CanvasGroup;
using Platform::Ui::RectTransform;

// Turns frames into seconds and back in the helpers below. It has to match the length of a frame
// in the fixture, or every timing expectation here shifts.
constexpr double FrameSeconds = 0.016;
constexpr char PicturePath[] = "Tests/Picture";
constexpr char BarePicturePath[] = "Tests/BarePicture";

// A picture of four pieces, each with its group; "B1" holds a grandchild named like a task.
void BuildPicture(GameObject& root) {
    root.AddComponent<RectTransform>().SetSizeDelta(Vector2(800, 600));
    auto& picture = root.GetTransform();
    // The names probe the matching: one piece for two tasks, one that differs by case, one that
    // merely starts like "A1". The order counts as well, since "B1" is fetched as child 3 below.
    const std::vector<std::pair<std::string, Vector2>> pieces = {{"A1_A2", Vector2(200, 100)},
                                                                 {"a1", Vector2(-200, 100)},
                                                                 {"A1x", Vector2(-200, -100)},
                                                                 {"B1", Vector2(0, 0)}};
    for (const auto& [name, at] : pieces) {
        auto& piece = Platform::Ui::UiFactory::CreateRect(picture, name, Vector2(100, 100));
        piece.SetAnchoredPosition(at);
        // Half alpha is neither shown nor hidden, so a piece that the screen leaves alone can be
        // told from one it has set to 0 or 1.
        piece.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5F);
    }
    auto& inner = Platform::Ui::UiFactory::CreateRect(*picture.GetChild(3), "A1", Vector2(50, 50));
    inner.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5F);
}

// A picture that loads properly but has no piece for any task to name.
void BuildBarePicture(GameObject& root) {
    root.AddComponent<RectTransform>().SetSizeDelta(Vector2(800, 600));
}

// The screen on the UI fixture with the real screen controller and back button. The flyer template
// knows a small sprite catalogue, so a flyer's sprite names its item.
class VisualProgressionUIRootTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Starts from an empty catalogue, so the templates and sprites found are those registered
        // here.
        Platform::Assets::AssetCatalog::Clear();
        Items::ItemSpriteCatalog::RegisterSpriteAssets();
        Platform::Assets::AssetCatalog::RegisterText("UIRoots/_empty.txt", "");
        Platform::Assets::AssetCatalog::RegisterTemplate(
            std::string(VisualProgressionUITemplate::Address), [](GameObject& root) {
                VisualProgressionUITemplate::Build(root);
                auto* screen = root.GetComponent<VisualProgressionUIRoot>();
                auto catalog = std::make_shared<Items::ItemSpriteCatalog>();
                catalog->ItemIDToSpriteAddressMap = {{"Tool2", "ItemSprites/Items/Tool2"},
                                                     {"Plant1", "ItemSprites/Items/Plant1"}};
                screen->FlyerItemTemplate->GetComponent<SimpleItemPresenter>()->ItemSpriteCatalog = catalog;
            });
        // The pictures are registered as resources and the screen as an asset, so TearDown has two
        // registries to clear.
        Platform::Engine::Resources::RegisterTemplate(PicturePath, &BuildPicture);
        Platform::Engine::Resources::RegisterTemplate(BarePicturePath, &BuildBarePicture);
        // The back button and the root provider are initialised before the screen controller that
        // is built on them.
        backButton = std::make_shared<AndroidBackButton::AndroidBackButtonController>(
            std::make_shared<Quillmoor::Testing::FakeBackButtonInput>());
        backButton->Initialize();
        provider = std::make_shared<Tarnwick::UI::UIRootProvider>();
        provider->Initialize();
        uiRoots = std::make_shared<Tarnwick::UI::UIRootController>(
            provider, backButton, std::make_shared<Quillmoor::Testing::FakeUIBlockController>());
    }
    void TearDown() override {
        // Cancelling first and running a few frames lets an open screen close while its services
        // still work. The controller is then released before the provider and the back button it
        // was given are disposed, and the registries are emptied last.
        cts.Cancel();
        RunFrames(3);
        uiRoots.reset();
        provider->Dispose();
        backButton->Dispose();
        UiFixture::TearDown();
        Platform::Assets::AssetCatalog::Clear();
        Platform::Engine::Resources::Clear();
    }

    std::shared_ptr<VisualProgressionUIHandle> Open(std::vector<std::string> completed, std::string taskId,
                                                    std::vector<std::string> items,
                                                    const char* picturePath = PicturePath) {
        // A null path gives a payload without a picture, which is how the failure case is set up.
        const GameObject* picture =
            picturePath != nullptr ? Platform::Engine::Resources::LoadTemplate(picturePath) : nullptr;
        // The list of completed tasks is copied into the callback, so it stays as it was at this
        // call. A test that wants to change it later has to build its own payload.
        VisualProgressionUIHandle::PayloadData payload(
            "A", std::move(taskId), std::move(items), [completed] { return completed; }, picture);
        auto handle = std::make_shared<VisualProgressionUIHandle>(std::move(payload));
        // Assigning here replaces the subscription of an earlier Open, while the count in `tapped`
        // runs on through the test.
        taps_ = handle->OnVisualProgressionTapped().Subscribe([this] { ++tapped; });
        // Returns without waiting for the screen, which may not exist yet; callers run frames
        // until OnStart or a later stage before they use Screen().
        uiRoots->ShowUI<VisualProgressionUIRoot>(handle, cts.Token(), {}, true);
        return handle;
    }

    // Runs frames until `done` holds; the seconds it took (a test failure after `maxSeconds`).
    double RunUntil(const std::function<bool()>& done, double maxSeconds = 20) {
        int frames = 0;
        // The condition is tested before the first frame, so one that already holds takes 0 s. At
        // the limit, about 1250 frames for 20 s, the failure is recorded but the test goes on, and
        // its later checks may fail as well.
        while (!done()) {
            if (frames * FrameSeconds > maxSeconds) {
                ADD_FAILURE() << "condition not reached within " << maxSeconds << " s";
                break;
            }
            RunFrame();
            ++frames;
        }
        return frames * FrameSeconds;
    }
    // Rounds to whole frames: 0.5 s is 31.25 frames and becomes 31, or 0.496 s, slightly short.
    // Tests that must be past a step of 0.5 s therefore ask for 0.52.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds))); }

    // Null before a screen has been created and after it has been destroyed.
    [[nodiscard]] static VisualProgressionUIRoot* Screen() {
        return Platform::Engine::Object::FindObjectOfType<VisualProgressionUIRoot>();
    }
    // Looks at direct children only and compares the full name, so the grandchild "A1" is not
    // found. It needs a loaded picture, and an unknown name throws and so fails the test.
    [[nodiscard]] static GameObject& Piece(const std::string& name) {
        auto& picture = Screen()->VisualProgressionPresenter()->GetTransform();
        for (int index = 0; index < picture.ChildCount(); ++index) {
            if (picture.GetChild(index)->GetGameObject().Name() == name) {
                return picture.GetChild(index)->GetGameObject();
            }
        }
        throw std::runtime_error("no piece " + name);
    }
    [[nodiscard]] static float AlphaOf(const GameObject& object) {
        return object.GetComponent<CanvasGroup>()->Alpha();
    }
    [[nodiscard]] static std::vector<SimpleItemPresenter*> Flyers() {
        std::vector<SimpleItemPresenter*> flyers;
        for (const auto& flyer : Screen()->CurrentFlyers()) {
            flyers.push_back(flyer.Get());
        }
        return flyers;
    }
    void TapScreen() { Tap(ScreenCenter(*Screen()->Overlay->GetGameObject().GetComponent<RectTransform>())); }
    // Opens the screen and runs it until it waits for the tap.
    std::shared_ptr<VisualProgressionUIHandle> OpenAndWait(std::vector<std::string> completed,
                                                           std::string taskId, std::vector<std::string> items,
                                                           const char* picturePath = PicturePath) {
        auto handle = Open(std::move(completed), std::move(taskId), std::move(items), picturePath);
        RunUntil([&] { return handle->OnEnterIdle().IsCompleted(); });
        return handle;
    }

    std::shared_ptr<AndroidBackButton::AndroidBackButtonController> backButton;
    std::shared_ptr<Tarnwick::UI::UIRootProvider> provider;
    std::shared_ptr<Tarnwick::UI::UIRootController> uiRoots;
    // Its token goes into each ShowUI call. Once cancelled it stays cancelled, so a test that
    // opens another screen must put a new source here.
    Platform::Async::CancellationTokenSource cts;
    int tapped = 0;

private:
    // Kept as a member so that the subscription lasts beyond Open and taps go on being counted.
    Platform::Subscription taps_;
};

struct NamingCase {
    std::vector<std::string> completed;
    std::string taskId;
    // Of "A1_A2", "a1", "A1x", "B1".
    std::vector<float> alphas;
    // Empty when no piece names the task.
    std::string target;
};

TEST_F(VisualProgressionUIRootTest, PiecesShowForCompletedTasksAndTheTargetIsTheFirstPieceNamingTheTask) {
    // A name is split at the underscore and each part is compared whole and by case. "A1_A2" thus
    // shows for A1 or for A2 alone, while "a1" and "A1x" stay hidden for A1. Completed ids without
    // a piece, like "X9", are ignored. In the last row neither "A1_A2" nor "A" is a part of any
    // name, so nothing shows.
    const std::vector<NamingCase> cases = {
        {{"A1"}, "A2", {1, 0, 0, 0}, "A1_A2"},    {{"A2"}, "A1", {1, 0, 0, 0}, "A1_A2"},
        {{}, "a1", {0, 0, 0, 0}, "a1"},           {{"B1", "X9"}, "A1x", {0, 0, 0, 1}, "A1x"},
        {{"A1_A2", "A"}, "C1", {0, 0, 0, 0}, ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.taskId);
        auto handle = Open(test.completed, test.taskId, {});
        RunUntil([&] { return handle->OnStart().IsCompleted(); });
        // Just one screen may be left, because Screen() takes whichever it finds and could
        // otherwise read the previous case's picture.
        ASSERT_EQ(Platform::Engine::Object::FindObjectsOfType<VisualProgressionUIRoot>().size(), 1U);
        const std::vector<std::string> names = {"A1_A2", "a1", "A1x", "B1"};
        for (std::size_t index = 0; index < names.size(); ++index) {
            EXPECT_EQ(AlphaOf(Piece(names[index])), test.alphas[index]) << names[index];
        }
        // A grandchild is no piece, whatever its name.
        EXPECT_EQ(AlphaOf(Piece("B1").GetTransform().GetChild(0)->GetGameObject()), 0.5F);
        const RectTransform* target = Screen()->TaskTargetTransform();
        EXPECT_EQ(target != nullptr ? target->GetGameObject().Name() : std::string(), test.target);
        // Closes this case's screen without a tap, then gives the next case a token that is not
        // yet cancelled.
        cts.Cancel();
        RunFrames(3);
        cts = Platform::Async::CancellationTokenSource();
    }
}

TEST_F(VisualProgressionUIRootTest, InitHidesPromptContentAndCurtainAndLinesUpOneFlyerPerWantedItem) {
    std::vector<std::string> completed;
    const GameObject* picture = Platform::Engine::Resources::LoadTemplate(PicturePath);
    // The callback refers to the local list and does not copy it, so the entry added after ShowUI
    // can be seen through it.
    VisualProgressionUIHandle::PayloadData payload(
        "A", "A2", {"Tool2", "Plant1"}, [&completed] { return completed; }, picture);
    auto handle = std::make_shared<VisualProgressionUIHandle>(std::move(payload));
    uiRoots->ShowUI<VisualProgressionUIRoot>(handle, cts.Token(), {}, true);
    // The completions are read when the screen prepares the picture, not when it is asked for.
    completed.emplace_back("A1");
    RunUntil([&] { return handle->OnStart().IsCompleted(); });

    VisualProgressionUIRoot* screen = Screen();
    ASSERT_NE(screen, nullptr);
    // OnStart comes before the show animation, so prompt, content and curtain are all still at
    // zero.
    EXPECT_EQ(screen->TapInstructionUIGroup->Alpha(), 0);
    EXPECT_EQ(screen->Content()->Alpha(), 0);
    EXPECT_EQ(screen->Overlay->Alpha(), 0);
    EXPECT_EQ(AlphaOf(Piece("A1_A2")), 1);
    const auto flyers = Flyers();
    ASSERT_EQ(flyers.size(), 2U);
    std::vector<std::string> sprites;
    for (const auto* flyer : flyers) {
        EXPECT_EQ(flyer->GetTransform().Parent(), screen->FlyerParent.Get());
        EXPECT_TRUE(flyer->GetGameObject().ActiveSelf());
        sprites.push_back(flyer->Icon->GetSprite() ? flyer->Icon->GetSprite()->Key() : "<none>");
    }
    // The flyers follow the order of the items in the payload.
    EXPECT_EQ(sprites, (std::vector<std::string>{"Items/Tool2", "Items/Plant1"}));
}

TEST_F(VisualProgressionUIRootTest, TheFirstTaskOfAChainShowsNoPieceUntilItsReveal) {
    // A1 is the task being revealed and not yet among the completed ones, so even its own piece
    // has to start hidden.
    auto handle = OpenAndWait({}, "A1", {});
    for (const char* name : {"A1_A2", "a1", "A1x", "B1"}) {
        EXPECT_EQ(AlphaOf(Piece(name)), 0) << name;
    }
    TapScreen();
    RunUntil([&] { return handle->OnExitIdle().IsCompleted(); });
    EXPECT_EQ(AlphaOf(Piece("A1_A2")), 1);
    // The reveal fades in the target alone; "a1" differs by case and stays hidden.
    EXPECT_EQ(AlphaOf(Piece("a1")), 0);
}

TEST_F(VisualProgressionUIRootTest, TheRevealRunsItsStepsInOrderAtTheirPace) {
    // "B1" lies in the middle of the picture, so the zoom leaves the pivot at 0.5 and the timing
    // can be checked apart from the position. Two items are needed to measure the gap between
    // flyers.
    auto handle = Open({"A1"}, "B1", {"Tool2", "Plant1"});
    RunUntil([&] { return Screen() != nullptr && handle->OnStart().IsCompleted(); });
    VisualProgressionUIRoot& screen = *Screen();
    CanvasGroup& overlay = *screen.Overlay;

    // Show: a frame, the curtain closes in 0.5 s, the content appears behind it, the curtain opens in 0.5 s.
    const double closed = RunUntil([&] { return overlay.Alpha() >= 1.0F; });
    EXPECT_NEAR(closed, 0.5, 0.05);
    // The content is switched on only behind the closed curtain; at OnStart it was still 0.
    EXPECT_EQ(screen.Content()->Alpha(), 1);
    const double opened = RunUntil([&] { return handle->OnEnterIdle().IsCompleted(); });
    EXPECT_NEAR(opened, 0.5, 0.05);
    EXPECT_EQ(overlay.Alpha(), 0);

    // Idle waits for the tap: the prompt fades in, the flyers pulse about their size.
    RunSeconds(3);
    EXPECT_FALSE(handle->OnExitIdle().IsCompleted());
    EXPECT_EQ(screen.TapInstructionUIGroup->Alpha(), 1);
    const auto flyers = Flyers();
    ASSERT_EQ(flyers.size(), 2U);
    float smallest = 2;
    float largest = 0;
    // 40 frames are 0.64 s, enough to see the scale swing by more than 0.1 within its bounds of
    // about 0.89 and 1.11.
    for (int frame = 0; frame < 40; ++frame) {
        RunFrame();
        const float scale = flyers[0]->GetTransform().LocalScale().x;
        smallest = std::min(smallest, scale);
        largest = std::max(largest, scale);
    }
    EXPECT_GE(smallest, 0.889F);
    EXPECT_LE(largest, 1.111F);
    EXPECT_GT(largest - smallest, 0.1F) << "the flyers pulse";
    EXPECT_EQ(tapped, 0);

    // Noted before the tap because the drop is measured from where the flyer waits.
    const Vector3 waiting = flyers[1]->GetTransform().LocalPosition();
    TapScreen();
    EXPECT_EQ(tapped, 1) << "the tap is reported at once";
    // Taken straight after the tap, for an exact comparison later: the pulse must halt at its
    // current size and not spring back to 1.
    const float pulseStoppedAt = flyers[0]->GetTransform().LocalScale().x;

    // The flyers drop 200 units and fade in 0.5 s; the prompt fades out beside them.
    RunSeconds(0.52);
    EXPECT_EQ(flyers[0]->GetTransform().LocalScale().x, pulseStoppedAt) << "the pulses stop where they are";
    EXPECT_NEAR(flyers[1]->GetTransform().LocalPosition().y, waiting.y - 200, 0.5);
    EXPECT_EQ(AlphaOf(flyers[1]->GetGameObject()), 0);
    EXPECT_EQ(screen.TapInstructionUIGroup->Alpha(), 0);

    // The zoom onto "B1" at the middle of the picture, at 1.5 over 1 s.
    TapScreen();
    RunSeconds(1.0);
    RectTransform& picture = *screen.VisualProgressionPresenter()->GetComponent<RectTransform>();
    EXPECT_NEAR(picture.LocalScale().x, 1.5, 0.01);
    EXPECT_NEAR(picture.Pivot().x, 0.5, 0.001);
    EXPECT_NEAR(picture.Pivot().y, 0.5, 0.001);

    // 0.25 s later the flyers land one by one, 1.11 s apart, each at the piece, smaller.
    double first = -1;
    double second = -1;
    std::vector<float> inFlight;
    double elapsed = 0;
    // Read with the zoom in force. The picture stays at 1.5 until the piece has faded in, so this
    // is also where the flyers must end up.
    const Vector3 piece = Piece("B1").GetTransform().Position();
    while (second < 0 && elapsed < 4) {
        RunFrame();
        elapsed += FrameSeconds;
        // The scale of 0.5 is set as a flyer sets off, so this notes the start of its flight and
        // not its arrival. The value is exact in a float, which allows the plain comparison.
        if (first < 0 && flyers[0]->GetTransform().LocalScale().x == 0.5F) {
            first = elapsed;
        }
        if (second < 0 && flyers[1]->GetTransform().LocalScale().x == 0.5F) {
            second = elapsed;
        }
        // The first flyer's alpha during its flight: faded in by half a second, fading out from 0.55 s.
        if (first >= 0 && inFlight.size() < 2 && elapsed - first >= (inFlight.empty() ? 0.5 : 0.65)) {
            inFlight.push_back(AlphaOf(flyers[0]->GetGameObject()));
        }
    }
    EXPECT_NEAR(first, 0.2, 0.08);
    EXPECT_NEAR(second - first, 1.11, 0.05);
    ASSERT_EQ(inFlight.size(), 2U);
    EXPECT_GT(inFlight[0], 0.95F);
    EXPECT_GT(inFlight[1], 0.05F);
    EXPECT_LT(inFlight[1], 0.6F);

    // The piece fades in once the last flyer has landed at it, with an in-quad ease over 0.5 s.
    EXPECT_EQ(AlphaOf(Piece("B1")), 0);
    // Measured from the start of the second flight: 0.75 s until it is at the piece and the fade
    // begins.
    const double landed = RunUntil([&] { return AlphaOf(Piece("B1")) > 0; });
    EXPECT_NEAR(landed, 0.75, 0.05);
    EXPECT_NEAR(flyers[1]->GetTransform().Position().x, piece.x, 1.0);
    EXPECT_NEAR(flyers[1]->GetTransform().Position().y, piece.y, 1.0);
    EXPECT_EQ(AlphaOf(flyers[1]->GetGameObject()), 0) << "a landed flyer is gone";
    RunSeconds(0.25);
    // With an in-quad ease the alpha is the square of the elapsed share: 0.5 times 0.5 is 0.25.
    EXPECT_NEAR(AlphaOf(Piece("B1")), 0.25, 0.06) << "a quarter at half time";
    RunSeconds(0.27);
    EXPECT_EQ(AlphaOf(Piece("B1")), 1);

    // 1.15 s still, the zoom out in 1 s, 0.25 s, and the idle is over.
    RunSeconds(1.1);
    EXPECT_NEAR(picture.LocalScale().x, 1.5, 0.01);
    const double held = RunUntil([&] { return picture.LocalScale().x < 1.5F; });
    EXPECT_NEAR(held, 0.05, 0.04);
    RunSeconds(0.5);
    // Half of an even way from 1.5 back to 1.0 is 1.25.
    EXPECT_NEAR(picture.LocalScale().x, 1.25, 0.02) << "half way out, evenly";
    const double left = RunUntil([&] { return handle->OnExitIdle().IsCompleted(); });
    // The other half of the zoom out, then the closing pause of 0.25 s.
    EXPECT_NEAR(left, 0.5 + 0.25, 0.05);
    EXPECT_NEAR(picture.LocalScale().x, 1.0, 0.001);
    EXPECT_EQ(tapped, 1) << "later taps change nothing";

    // Hide mirrors show; the handle completes after it.
    EXPECT_FALSE(handle->OnComplete().IsCompleted());
    const double hidden = RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    // Closing and opening the curtain again take 0.5 s each.
    EXPECT_NEAR(hidden, 1.0, 0.06);
}

TEST_F(VisualProgressionUIRootTest, ZoomGoesToThePieceAsAFractionOfThePicture) {
    auto handle = OpenAndWait({}, "A2", {});
    TapScreen();
    // The first 0.52 s cover the step that hides flyers and prompt, which takes its time even
    // without flyers; the rest covers the zoom of 1 s.
    RunSeconds(0.52 + 1.05);
    auto& picture = *Screen()->VisualProgressionPresenter()->GetComponent<RectTransform>();
    // "A1_A2" sits at (200, 100) from the middle of an 800 x 600 picture.
    EXPECT_NEAR(picture.Pivot().x, (200.0 + 400.0) / 800.0, 0.001);
    // The offset from the middle is shifted by half the size and divided by the size: 600 / 800 is
    // 0.75 across and 400 / 600 is about 0.667 up.
    EXPECT_NEAR(picture.Pivot().y, (100.0 + 300.0) / 600.0, 0.001);
    EXPECT_NEAR(picture.LocalScale().x, 1.5, 0.01);
    RunUntil([&] { return handle->OnExitIdle().IsCompleted(); });
    // Zooming out brings the pivot back to the middle as well as the scale back to 1.
    EXPECT_NEAR(picture.Pivot().x, 0.5, 0.001);
    EXPECT_NEAR(picture.Pivot().y, 0.5, 0.001);
}

TEST_F(VisualProgressionUIRootTest, BackDoesNothingAndTheScreensCameraLivesAsLongAsTheScreen) {
    auto handle = OpenAndWait({}, "A1", {"Tool2"});
    // Built while the screen exists, since the lookup is used again after it has gone.
    const std::string cameraName = "Camera (" + Screen()->GetGameObject().Name() + ")";
    const auto camera = [&]() -> Platform::Ui::Camera* {
        for (auto* found : Platform::Engine::Object::FindObjectsOfType<Platform::Ui::Camera>(true)) {
            if (found->GetGameObject().Name() == cameraName) {
                return found;
            }
        }
        return nullptr;
    };
    ASSERT_NE(camera(), nullptr);
    EXPECT_EQ(camera()->GetTransform().Position(), Vector3(1000, 0, 0));
    EXPECT_EQ(camera()->GetClearFlags(), Platform::Ui::Camera::ClearFlags::Nothing);

    // The press goes through the real back button controller. A second later the screen must still
    // be waiting, with no tap counted.
    backButton->HandleAndroidBackButtonPressed();
    RunSeconds(1);
    EXPECT_FALSE(handle->OnExitIdle().IsCompleted());
    EXPECT_EQ(tapped, 0);
    ASSERT_NE(Screen(), nullptr);

    TapScreen();
    RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    // The handle completes before the objects are gone, so a few frames are run before looking for
    // the screen and its camera.
    RunFrames(2);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(camera(), nullptr);
}

TEST_F(VisualProgressionUIRootTest, APayloadWithoutPictureLogsTheFailureShowsNothingAndClosesOnItsTap) {
    // The screen reaches its idle stage even without a picture, so the player can still close it
    // with a tap.
    auto handle = OpenAndWait({"A1"}, "A1", {"Tool2"}, nullptr);
    // Either kind of log entry will do, but there must be exactly one of them.
    EXPECT_EQ(Logs().Count(LogType::Exception, "Loading visuals failed") +
                  Logs().Count(LogType::Error, "Loading visuals failed"),
              1);
    EXPECT_EQ(Screen()->VisualProgressionPresenter(), nullptr);
    // An item was wanted, yet without a picture no flyer is made for it.
    EXPECT_TRUE(Flyers().empty());
    EXPECT_EQ(Screen()->FlyerParent->ChildCount(), 0);

    TapScreen();
    const double left = RunUntil([&] { return handle->OnExitIdle().IsCompleted(); });
    // Just the step of 0.5 s that hides the prompt remains; with zoom, flight and fade the way out
    // would take several seconds.
    EXPECT_LT(left, 0.6);
    RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    EXPECT_EQ(tapped, 1);
}

TEST_F(VisualProgressionUIRootTest, APictureWithoutTheTasksPieceJustHidesTheFlyersAndCloses) {
    auto handle = OpenAndWait({}, "A1", {"Tool2"}, BarePicturePath);
    // This picture loads, unlike in the case without one, so a presenter and a flyer exist and
    // only the target is missing.
    EXPECT_EQ(Screen()->TaskTargetTransform(), nullptr);
    TapScreen();
    const double left = RunUntil([&] { return handle->OnExitIdle().IsCompleted(); });
    EXPECT_LT(left, 0.6) << "no zoom, no landing, no fade";
    auto& picture = *Screen()->VisualProgressionPresenter()->GetComponent<RectTransform>();
    EXPECT_EQ(picture.LocalScale().x, 1);
    // The flyer has faded out with the prompt but is still in the list, so it can be read here.
    EXPECT_EQ(AlphaOf(Flyers()[0]->GetGameObject()), 0);
    RunUntil([&] { return handle->OnComplete().IsCompleted(); });
}

TEST_F(VisualProgressionUIRootTest, ATaskWithoutWantedItemsStillZoomsAndFadesItsPieceIn) {
    auto handle = OpenAndWait({}, "A1x", {});
    EXPECT_EQ(Screen()->FlyerParent->ChildCount(), 0);
    TapScreen();
    // About half way into the zoom of 1 s, so the check asks only for clear growth and not for the
    // full 1.5.
    RunSeconds(0.52 + 0.5);
    auto& picture = *Screen()->VisualProgressionPresenter()->GetComponent<RectTransform>();
    EXPECT_GT(picture.LocalScale().x, 1.1F);
    RunUntil([&] { return handle->OnExitIdle().IsCompleted(); });
    // With no flyer to wait for, the piece still has to be fully shown by the time the idle ends.
    EXPECT_EQ(AlphaOf(Piece("A1x")), 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::VisualProgression::UI
