/*
 * Follows resources as they fly across the screen in particles, and checks the bookkeeping around
 * them along with the spawner's short-lived texts and bursts. A spawned flyer reports its whole
 * amount as started, then one unit per particle landed, and finally whatever no particle carried.
 * RecordingFlyingResources keeps those reports in order, so the tests can show that started and
 * landed amounts cancel out. The overlay canvas counts the flyers in flight and renders until the
 * last has gone. EffectTest builds the spawner and its scene under a fixed random seed and steps
 * frames of 16 ms.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/Random.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Camera.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/SpriteRenderer.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/Texture.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/PlayerResources/IFlyingResources.h"
#include "Quillmoor/UI/InfoManager.h"
#include "Quillmoor/VisualEffects/EffectSceneBuilder.h"
#include "Quillmoor/VisualEffects/EffectSpawner.h"
#include "Quillmoor/VisualEffects/Flyer.h"
#include "Quillmoor/VisualEffects/FlyerOverlayCanvas.h"
#include "Support/RecordingHaptics.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::VisualEffects {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector3;

using RecordingHaptics = ::Tarnwick::Quillmoor::Testing::RecordingHaptics;

// Every report of the flyers, in order.
class RecordingFlyingResources final : public PlayerResources::IFlyingResources {
public:
    // Compared as a whole, so a test can match the exact sequence of reports. A start has no bump
    // of its own and is stored with false.
    struct Report {
        bool started;
        int32_t type;
        int32_t amount;
        bool bump;
        friend bool operator==(const Report&, const Report&) = default;
    };
    void FlyersStartedFlying(int32_t type, int32_t amount) override {
        reports.push_back({true, type, amount, false});
    }
    void FlyersLanded(int32_t type, int32_t amount, bool bump) override {
        reports.push_back({false, type, amount, bump});
    }
    // Started less landed.
    [[nodiscard]] int32_t InTheAir() const {
        // Zero means that everything started has been accounted for: 180 started, less 100
        // landings of 1, less a remainder of 80.
        return std::accumulate(reports.begin(), reports.end(), 0, [](int32_t sum, const Report& r) {
            return sum + (r.started ? r.amount : -r.amount);
        });
    }
    // Landings with a bump come from single particles; the remainder reported at the end of a
    // flight has none.
    [[nodiscard]] int Landings(bool bump) const {
        return static_cast<int>(std::count_if(reports.begin(), reports.end(), [bump](const Report& r) {
            return !r.started && r.bump == bump;
        }));
    }
    std::vector<Report> reports;
};

class EffectTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Fixes the shared random sequence, so the particles' paths and landing times repeat from
        // run to run.
        Platform::Random::SeedShared(7);
        auto* object = GameObject::Create("Effects");
        // Kept inactive while the component is added and its scene built, so that the spawner
        // wakes only when its references are in place.
        object->SetActive(false);
        spawner = &object->AddComponent<EffectSpawner>();
        EffectSceneBuilder::Build(*spawner, GetCanvas());
        object->SetActive(true);
        spawner->Setup(haptics, *container);
        spawner->SetFlyingResources(&counts);
    }
    void TearDown() override {
        // Loaded resources are kept in static storage, so they are dropped here to keep one test's
        // loads out of the next.
        Platform::Engine::Resources::Clear();
        UiFixture::TearDown();
    }
    OverlayEffects::FlyerOverlayCanvas& Overlay() { return *spawner->FlyerOverlayCanvas.Get(); }
    // Frames until the flyer is gone; false when it is still there after `maxFrames`.
    bool RunUntilGone(Flyer* flyer, int maxFrames = 200) {
        // The weak reference allows the wait to go on after the flyer is destroyed; `flyer` itself
        // must not be used again once this returns true. The default limit of 200 frames is 3.2 s,
        // and the check after the loop also accepts a flyer that goes on the very last frame.
        const Platform::Engine::ObjectRef<Flyer> ref(flyer);
        for (int frame = 0; frame < maxFrames && ref.Get() != nullptr; ++frame) {
            RunFrame();
        }
        return ref.Get() == nullptr;
    }

    std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();
    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    RecordingFlyingResources counts;
    EffectSpawner* spawner = nullptr;
};

using Report = RecordingFlyingResources::Report;

// Particles are capped at 100 and carry 1 each, so 180 leaves 80 to report without a bump. That
// makes 1 start + 100 landings + 1 remainder = 102 reports. The haptic plays once for the flight,
// not once per particle. The task is fetched before the wait because the flyer no longer exists
// after it.
TEST_F(EffectTest, ALargeAmountFliesAHundredParticlesAndReportsTheRestAtTheEnd) {
    Flyer* flyer = spawner->SpawnFlyer(2, 180, Vector3(2, 3, 0), Vector3(4, 13, 0));
    ASSERT_NE(flyer, nullptr);
    ASSERT_EQ(flyer->Particles().size(), 100U);
    EXPECT_EQ(counts.reports, (std::vector<Report>{{true, 2, 180, false}}));
    EXPECT_TRUE(Overlay().RenderingEnabled());
    const auto* first = flyer->Particles().front().Get();
    EXPECT_EQ(first->GetGameObject().Layer(), Flyer::ParticleLayer);
    EXPECT_EQ(first->GetGameObject().GetComponent<Platform::Ui::SpriteRenderer>()->SortingOrder(),
              Flyer::SortingOrder);
    EXPECT_EQ(first->GetGameObject().GetComponent<Platform::Ui::SpriteRenderer>()->GetSprite()->Key(),
              "Resources/Coins");
    const auto done = flyer->ToTask();

    ASSERT_TRUE(RunUntilGone(flyer));
    EXPECT_TRUE(done.IsCompleted());
    ASSERT_EQ(counts.reports.size(), 102U);
    EXPECT_EQ(counts.Landings(true), 100);
    for (std::size_t i = 1; i <= 100; ++i) {
        EXPECT_EQ(counts.reports[i], (Report{false, 2, 1, true})) << i;
    }
    EXPECT_EQ(counts.reports.back(), (Report{false, 2, 80, false}));
    EXPECT_EQ(haptics->played, std::vector<Haptics::HapticType>{Haptics::HapticType::SoftImpact});
    EXPECT_FALSE(Overlay().RenderingEnabled());
    EXPECT_TRUE(spawner->Flyers().empty());
}

TEST_F(EffectTest, ParticlesGatherAtTheEnd) {
    Flyer* flyer = spawner->SpawnFlyer(1, 3, Vector3(2, 3, 0), Vector3(4, 13, 0));
    // A copy of the references, since the flyer's own list goes away with the flyer. Landed
    // particles read as null and are skipped.
    std::vector<Platform::Engine::ObjectRef<Platform::Engine::Transform>> particles = flyer->Particles();
    float nearest = 100;
    // Stops at the first landing; the distance is sampled after each frame, so the closest sample
    // is from just before a particle lands.
    for (int frame = 0; frame < 120 && counts.Landings(true) == 0; ++frame) {
        RunFrame();
        for (const auto& particle : particles) {
            if (particle.Get() != nullptr) {
                const Vector3 at = particle->Position();
                nearest = std::min(nearest, std::hypot(at.x - 4, at.y - 13));
            }
        }
    }
    EXPECT_LT(nearest, 0.15F) << "a particle lands where the flyer aims";
}

// Nothing to fly, or a spend: no particle, and the amount out again on the first frame.
TEST_F(EffectTest, NothingToFlyEndsOnTheFirstFrame) {
    // The amount is reported unchanged both ways, so even -5 nets to zero: -5 started less -5
    // landed. The reports are cleared between rounds to let each be compared as a complete list.
    for (const int32_t amount : {0, -5}) {
        SCOPED_TRACE(amount);
        counts.reports.clear();
        Flyer* flyer = spawner->SpawnFlyer(3, amount, Vector3(1, 1, 0), Vector3(4, 13, 0));
        EXPECT_TRUE(flyer->Particles().empty());
        Platform::Engine::ObjectRef<Flyer> ref(flyer);
        RunFrame();
        RunFrame();
        EXPECT_EQ(ref.Get(), nullptr);
        EXPECT_EQ(counts.reports, (std::vector<Report>{{true, 3, amount, false}, {false, 3, amount, false}}));
        EXPECT_TRUE(haptics->played.empty());
        EXPECT_FALSE(Overlay().RenderingEnabled());
    }
}

// The second flyer starts 30 frames (0.48 s) after the first, so their flights overlap. When the
// first has gone the counter must stand at 1 and rendering must go on; a plain on/off switch would
// have hidden the second one in mid-flight.
TEST_F(EffectTest, TheOverlayRendersUntilTheLastFlyerHasLanded) {
    Flyer* early = spawner->SpawnFlyer(2, 1, Vector3(1, 1, 0), Vector3(4, 13, 0));
    RunFrames(30);
    Flyer* late = spawner->SpawnFlyer(3, 1, Vector3(1, 1, 0), Vector3(4, 13, 0));
    EXPECT_EQ(spawner->Flyers().size(), 2U);
    ASSERT_TRUE(RunUntilGone(early));
    EXPECT_TRUE(Overlay().RenderingEnabled());
    EXPECT_EQ(Overlay().RenderCounter(), 1);
    ASSERT_TRUE(RunUntilGone(late));
    EXPECT_FALSE(Overlay().RenderingEnabled());
    EXPECT_EQ(Overlay().RenderCounter(), 0);
}

// Of 150 units, 100 fly and 50 are held for the end. The final report has to cover both the
// particles still in the air and those 50: with 10 landed it would be 140. The two assertions on
// `landed` make sure that the cancel falls in mid-flight.
TEST_F(EffectTest, ACancelledFlyerReportsWhatHadNotLandedOnceAndLetsTheOverlayGo) {
    Platform::Async::CancellationTokenSource cancel;
    Flyer* flyer =
        spawner->SpawnFlyer(2, 150, Vector3(2, 3, 0), Vector3(4, 13, 0), nullptr, {}, cancel.Token());
    const auto done = flyer->ToTask();
    RunFrames(56);  // 0.9 s: the fastest particles are in
    const int landed = counts.Landings(true);
    ASSERT_GT(landed, 0);
    ASSERT_LT(landed, 100);

    cancel.Cancel();
    // No frame runs between the cancel and these checks, so the flyer must finish its reports and
    // release the overlay inside Cancel() itself.
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_TRUE(spawner->Flyers().empty());
    EXPECT_EQ(counts.reports.back(), (Report{false, 2, 150 - landed, false}));
    EXPECT_EQ(counts.InTheAir(), 0);
    EXPECT_FALSE(Overlay().RenderingEnabled());
    const auto reported = counts.reports.size();
    // Gives particles that were still under way time to land; neither they nor the flyer's removal
    // may report or release the overlay a second time.
    RunFrames(60);
    EXPECT_EQ(counts.reports.size(), reported) << "nothing after the end";
    EXPECT_EQ(Overlay().RenderCounter(), 0);
}

TEST_F(EffectTest, AFlyerMarkedAboveTheScreensSortsAboveThemAndKeepsNoDepth) {
    Flyer* flyer = spawner->SpawnFlyer(0, 2, Vector3(1, 2, 60), Vector3(4, 13, 0), nullptr, Vector3(2, 2, 2));
    for (const auto& particle : flyer->Particles()) {
        EXPECT_EQ(particle->GetGameObject().GetComponent<Platform::Ui::SpriteRenderer>()->SortingOrder(),
                  Flyer::AboveScreensSortingOrder);
        // Read before any frame has run, so this is the start position: x and y are kept, while
        // the z of 60 is replaced by 0.
        EXPECT_EQ(particle->Position(), Vector3(1, 2, 0));
        EXPECT_FLOAT_EQ(particle->LocalScale().x, 2 * 0.12F) << "the scale factor times the curve's start";
    }
}

// This flyer is left out of the spawner's list and has to be found by searching the scene. It
// still reports a start, with type -1 and an amount of 1, so it enters the same count as the
// others.
TEST_F(EffectTest, ACollectedItemFliesOneParticleOfItsIconUnlisted) {
    spawner->CollectFlyer(Vector3(1, 1, 0), Vector3(4, 13, 0), Platform::Ui::Sprite::Create("Energy3"));
    EXPECT_TRUE(spawner->Flyers().empty());
    ASSERT_EQ(counts.reports, (std::vector<Report>{{true, -1, 1, false}}));
    const auto flyers = Platform::Engine::Object::FindObjectsOfType<Flyer>();
    ASSERT_EQ(flyers.size(), 1U);
    EXPECT_EQ(flyers.front()
                  ->Particles()
                  .front()
                  ->GetGameObject()
                  .GetComponent<Platform::Ui::SpriteRenderer>()
                  ->GetSprite()
                  ->Key(),
              "Energy3");
}

// The height is fixed at 1024 and the width follows the aspect: 1080 / 1920 = 0.5625, times 1024
// is 576. The camera must draw into the very texture that the image shows, or the particles would
// never reach the screen.
TEST_F(EffectTest, TheOverlayTextureFollowsTheScreensAspect) {
    const auto& texture = Overlay().RenderCamera->TargetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Height(), 1024);
    EXPECT_EQ(texture->Width(), 576) << "round(1080 / 1920 x 1024)";
    EXPECT_EQ(Overlay().RenderImage->GetTexture(), texture);
}

// The text starts one world unit above the given point and sinks towards it during its 1 s life.
// Alpha holds at 1 for the first two thirds: 40 frames (0.64 s) are just short of that and 44
// (0.70 s) just past it. After 62 frames (0.99 s) it is almost transparent but still listed, and
// by 65 (1.04 s) both the object and its entry are gone.
TEST_F(EffectTest, AFloatingTextFallsShrinksAndFadesOverTheLastThirdThenGoes) {
    spawner->SpawnText("-30m 0s", Vector3(3, 5, 0), 1.0F);
    auto* text = Platform::Engine::Object::FindObjectOfType<Platform::Ui::Text>();
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->GetText(), "-30m 0s");
    Platform::Engine::Transform& transform = text->GetTransform();
    const float top = EffectSpawner::WorldToCanvas(Vector3(3, 6, 0)).y;
    const float bottom = EffectSpawner::WorldToCanvas(Vector3(3, 5, 0)).y;
    EXPECT_FLOAT_EQ(transform.Position().y, top);
    Platform::Engine::ObjectRef<GameObject> object(&text->GetGameObject());

    RunFrames(40);  // 0.64 s
    EXPECT_FLOAT_EQ(text->GetColor().a, 1);
    EXPECT_LT(transform.Position().y, top);
    EXPECT_LT(transform.LocalScale().x, 1);
    RunFrames(4);  // 0.70 s
    EXPECT_LT(text->GetColor().a, 1);
    EXPECT_GT(text->GetColor().a, 0.5F);
    RunFrames(18);  // 0.99 s
    EXPECT_LT(text->GetColor().a, 0.06F);
    EXPECT_GT(transform.Position().y, bottom);
    EXPECT_GT(transform.LocalScale().x, 0);
    EXPECT_EQ(spawner->ShownTexts(), std::vector<std::string>{"-30m 0s"});
    RunFrames(3);
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_TRUE(spawner->ShownTexts().empty());
}

TEST_F(EffectTest, BurstsAppearWhereTheyAreAskedAndRemoveThemselves) {
    auto* info = &GameObject::Create("Info")->AddComponent<UI::InfoManager>();
    // Sets the spawner up again, this time with an info manager, which SpawnerSpawn consults. The
    // scene object owns that component, hence the pointer without ownership.
    spawner->Setup(haptics, *container, nullptr, nullptr, Platform::Di::NonOwning<UI::IInfoManager>(info));
    // Bursts are direct children of the canvas, so its child count tells how many are showing.
    const auto effectsNow = [this] { return GetCanvas().GetTransform().ChildCount(); };
    const int before = effectsNow();

    info->ToggleMetaScreen(true);
    spawner->SpawnerSpawn(Vector3(2, 2, 0));
    EXPECT_EQ(effectsNow(), before) << "no spawn flash over the town";

    info->ToggleMetaScreen(false);
    spawner->SpawnerSpawn(Vector3(2, 2, 0));
    spawner->MergeEffect(Vector3(3, 4, 0));
    spawner->ConsumeDestroy(Vector3(1, 1, 0));
    ASSERT_EQ(effectsNow(), before + 3);
    // The three bursts are appended in call order, so before + 1 is the second, the merge effect.
    // Its world position has to be converted to match a child of the canvas.
    EXPECT_EQ(GetCanvas().GetTransform().GetChild(before + 1)->Position(),
              EffectSpawner::WorldToCanvas(Vector3(3, 4, 0)));
    RunFrames(40);
    EXPECT_EQ(effectsNow(), before);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::VisualEffects
