/*
 * Follows a gain from the resource manager through the particle flyers to the header. A gain with
 * a board position starts a flyer, its amount is counted as in the air under the resource's legacy
 * id, and landing takes it off again and may bump the header widget. The fixture joins a header, a
 * spawner and a manager, with the manager launching through the spawner and the spawner reporting
 * back to the manager. Some tests call the take-off and landing methods directly, while others run
 * frames until the flyer is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Gameplay/Signals/PlaySoundSignal.h"
#include "Quillmoor/PlayerResources/EnergyController.h"
#include "Quillmoor/PlayerResources/PlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/ResourceManager.h"
#include "Quillmoor/PlayerResources/UnlimitedEnergyEffectAggregate.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/ResourceHeaderPresenter.h"
#include "Quillmoor/UI/ResourceHeaderTemplate.h"
#include "Quillmoor/VisualEffects/EffectSceneBuilder.h"
#include "Quillmoor/VisualEffects/EffectSpawner.h"
#include "Quillmoor/VisualEffects/Flyer.h"
#include "ResourceTestSupport.h"
#include "Support/FakeTimeController.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::PlayerResources {
namespace {

using Gameplay::SoundDefinitions;
using Platform::Engine::Vector3;

// The scene's resource manager with a header band at the top of the screen and the effect spawner.
class ResourceFlightTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        saves->General().SetCoins(100);
        saves->General().SetGems(10);
        saves->General().SetEnergy(5);
        saves->General().SetMaxEnergy(40);
        // The bus is installed and its signal declared before the bus is resolved and subscribed
        // to.
        context->Install<Platform::Di::SignalBusInstaller>();
        context->DeclareSignal<Gameplay::Signals::PlaySoundSignal>();
        context->ResolveRoots();
        bus = context->Resolve<Platform::Di::SignalBus>();
        sounds_ = bus->Subscribe<Gameplay::Signals::PlaySoundSignal>(
            [this](const Gameplay::Signals::PlaySoundSignal& signal) { sounds.push_back(signal.SoundType); });

        auto& band = Platform::Ui::UiFactory::CreateRect(Root(), "ResourceHeader", {1080, 200});
        band.Set({0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 200});
        header = &UI::ResourceHeaderTemplate::Build(band.GetGameObject());
        // Laid out now, because the flight test reads the corners of the header's widgets.
        LayOut();

        auto* effects = Platform::Engine::GameObject::Create("Effects");
        // Kept inactive while the builder fills in the spawner, so that it is complete when it is
        // activated.
        effects->SetActive(false);
        spawner = &effects->AddComponent<VisualEffects::EffectSpawner>();
        VisualEffects::EffectSceneBuilder::Build(*spawner, GetCanvas());
        effects->SetActive(true);

        manager = &Platform::Engine::GameObject::Create("Resources")->AddComponent<ResourceManager>();
        // The spawner and the manager refer to each other, so this link can only be made once both
        // exist.
        spawner->SetFlyingResources(manager);
        // The arguments are positional, and the nulls are collaborators these tests do without.
        // The spawner belongs to its game object, hence the deleter that does nothing: a deleting
        // one would destroy it a second time.
        manager->Setup(
            saves, nullptr, provider, time, nullptr, energy, bus, unlimited,
            UI::UIController::Factory().Create(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr,
            std::shared_ptr<VisualEffects::IEffectSpawner>(spawner, [](VisualEffects::IEffectSpawner*) {}));
    }
    void TearDown() override {
        // This state is static, so it is cleared here to keep it from reaching the next test.
        Platform::Engine::Resources::Clear();
        UiFixture::TearDown();
    }

    std::shared_ptr<Tests::MemorySaveController> saves = std::make_shared<Tests::MemorySaveController>();
    std::shared_ptr<Testing::FakeTimeController> time = std::make_shared<Testing::FakeTimeController>();
    std::shared_ptr<PlayerResourceProvider> provider = std::make_shared<PlayerResourceProvider>(saves);
    std::shared_ptr<EnergyController> energy = std::make_shared<EnergyController>(provider, saves, time);
    std::shared_ptr<UnlimitedEnergyEffectAggregate> unlimited =
        std::make_shared<UnlimitedEnergyEffectAggregate>(saves, time);
    std::shared_ptr<Platform::Di::Container> context = Platform::Di::Container::Create();
    std::shared_ptr<Platform::Di::SignalBus> bus;
    std::vector<SoundDefinitions::SoundType> sounds;
    // These three are owned by the scene and are null until SetUp has run.
    UI::ResourceHeaderPresenter* header = nullptr;
    VisualEffects::EffectSpawner* spawner = nullptr;
    ResourceManager* manager = nullptr;

private:
    // Declared last and so destroyed first: the callback writes to `sounds`, which must outlive
    // the subscription.
    Platform::Subscription sounds_;
};

TEST_F(ResourceFlightTest, CountersHoldWhatIsInTheAirUntilItLands) {
    manager->FlyersStartedFlying(ResourceManager::CoinsId, 50);
    EXPECT_EQ(manager->FlyingResources()[2], 50);
    EXPECT_TRUE(manager->ResourcesFlying());

    // Landings may come in parts: 1 and then 49 bring the 50 down to 0, and only then is nothing
    // flying.
    manager->FlyersLanded(ResourceManager::CoinsId, 1, false);
    manager->FlyersLanded(ResourceManager::CoinsId, 49, false);
    EXPECT_EQ(manager->FlyingResources()[2], 0);
    EXPECT_FALSE(manager->ResourcesFlying());
    EXPECT_TRUE(sounds.empty()) << "only a bump plays";

    // An id outside the counters is ignored, not used as an index.
    manager->FlyersStartedFlying(9, 5);
    EXPECT_FALSE(manager->ResourcesFlying()) << "an id without a counter counts nothing";
}

TEST_F(ResourceFlightTest, ABumpLandingSwellsTheHeaderAndPlaysTheBlingThenEasesBack) {
    manager->FlyersStartedFlying(ResourceManager::GemsId, 2);
    manager->FlyersLanded(ResourceManager::GemsId, 1, true);
    auto& gems = *header->GetResourceTransform("gems");
    EXPECT_EQ(gems.LocalScale(), Vector3(1.25F, 1.25F, 1.25F));
    EXPECT_EQ(header->GetResourceTransform("money")->LocalScale(), Vector3::One())
        << "only the landing widget";
    // Comparing the whole list also proves that the sound played exactly once.
    EXPECT_EQ(sounds, std::vector<SoundDefinitions::SoundType>{SoundDefinitions::SoundType::ResourceBling});

    RunFrame();
    const float eased = gems.LocalScale().x;
    // Strictly between the two scales after one frame, so the widget eases back and does not jump.
    EXPECT_LT(eased, 1.25F);
    EXPECT_GT(eased, 1.0F);
    RunFrames(120);
    EXPECT_NEAR(gems.LocalScale().x, 1.0F, 1e-3);
}

TEST_F(ResourceFlightTest, GainsFromABoardPositionFlyToTheHeaderAsTheirLegacyType) {
    const Vector3 cell(3, 5, 0);
    struct Case {
        const char* name;
        const char* widget;
        std::function<void()> gain;
        int32_t type;
        // The table's `type` is both the legacy id the flyer must carry and the index of its
        // counter; `amount` is what that counter must hold at take-off.
        int32_t amount;
    };
    const std::vector<Case> cases{
        {"coins", "money", [&] { manager->AddMoney(30, cell); }, ResourceManager::CoinsId, 30},
        {"gems", "gems", [&] { manager->AddGems(4, cell); }, ResourceManager::GemsId, 4},
        {"energy", "energy", [&] { manager->AddEnergy(6, "collect", cell); }, ResourceManager::EnergyId, 6},
        {"experience", "experience", [&] { manager->AddExperience(12, false, cell); },
         ResourceManager::ExperienceId, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The middle of the header's widget for the resource.
        const auto corners =
            dynamic_cast<Platform::Ui::RectTransform*>(header->GetResourceTransform(c.widget))
                ->GetWorldCorners();
        // Opposite corners average to the middle of the widget. The result is converted to world
        // space because the particles' positions are compared with it there.
        const Vector3 headerCentre =
            VisualEffects::EffectSpawner::CanvasToWorld((corners[0] + corners[2]) * 0.5F);
        c.gain();
        const auto flyers = spawner->Flyers();
        // Exactly one: the flyer of the previous case must have gone before this one starts.
        ASSERT_EQ(flyers.size(), 1U);
        EXPECT_EQ(flyers.front()->Type(), c.type);
        EXPECT_EQ(manager->FlyingResources()[static_cast<std::size_t>(c.type)], c.amount);
        // The reference turns null once the flyer is destroyed, which lets the loop below wait for
        // that; a raw pointer would dangle.
        const Platform::Engine::ObjectRef<Flyer> flyer(flyers.front());
        // Fetched while the flyer still exists, since it cannot be asked once it has landed.
        const auto particles = flyers.front()->Particles();
        // The closest that a particle ever comes to the middle; the starting value only has to be
        // larger than the distance wanted.
        float nearest = 100;
        // The frame limit makes a flyer that never lands fail the checks below instead of hanging
        // the test.
        for (int frame = 0; frame < 200 && flyer.Get() != nullptr; ++frame) {
            RunFrame();
            for (const auto& particle : particles) {
                if (particle.Get() != nullptr) {
                    nearest = std::min(nearest, (particle->Position() - headerCentre).Magnitude());
                }
            }
        }
        EXPECT_EQ(flyer.Get(), nullptr);
        EXPECT_FALSE(manager->ResourcesFlying());
        EXPECT_LT(nearest, 0.2F) << "aimed at the widget's middle";
    }
    // The gains reached the save as well: 100 + 30 coins and 10 + 4 gems.
    EXPECT_EQ(saves->General().Coins(), 130);
    EXPECT_EQ(saves->General().Gems(), 14);
}

TEST_F(ResourceFlightTest, NoFlyerWithoutAPositionOrForARefusedSpend) {
    manager->AddMoney(30);
    // Only 10 gems are held, so this spend is refused even though it has a position. The next call
    // has a position too, but no amount to fly.
    manager->AddGems(-50, Vector3(3, 5, 0));
    manager->AddMoney(0, Vector3(3, 5, 0));
    EXPECT_TRUE(spawner->Flyers().empty());
    EXPECT_FALSE(manager->ResourcesFlying());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::PlayerResources
