/*
 * Registers the controller asset and the coin burst template when they are not there yet, and
 * plays bursts from that template. Each play copies the template under the given parent, injects
 * the copy, waits for it and destroys it. Setup has to come before a play for its burst to be
 * injected.
 */
#include "Quillmoor/VisualEffects/VisualEffectsController.h"

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/VisualEffects/GainCoinsVisualEffectPresenter.h"
#include "Quillmoor/VisualEffects/GainCoinsVisualEffectSingleItemPresenter.h"

namespace Tarnwick::Quillmoor::VisualEffects {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Resources;

constexpr float kCoinSize = 90;

// The burst sits on the root, and its Presenter points to the one coin built as a child.
void BuildGainCoins(GameObject& root) {
    root.AddComponent<Platform::Ui::RectTransform>().SetSizeDelta({kCoinSize, kCoinSize});
    auto& burst = root.AddComponent<GainCoinsVisualEffectPresenter>();
    auto* coin = GameObject::Create("Coin", &root.GetTransform());
    coin->AddComponent<Platform::Ui::RectTransform>().SetSizeDelta({kCoinSize, kCoinSize});
    auto& image = coin->AddComponent<Platform::Ui::Image>();
    image.SetSprite(Platform::Ui::Sprite::Create("Resources/Coins"));
    // Keeps the coins from catching taps meant for the screen under them.
    image.SetRaycastTarget(false);
    // Added ahead of the coin's presenter, which refers to a rectangle and a CanvasGroup, so both
    // exist whenever its Awake runs.
    coin->AddComponent<Platform::Ui::CanvasGroup>();
    burst.Presenter = &coin->AddComponent<GainCoinsVisualEffectSingleItemPresenter>();
}

}  // namespace

VisualEffectsController::VisualEffectsController() = default;
VisualEffectsController::~VisualEffectsController() = default;

std::shared_ptr<VisualEffectsController> VisualEffectsController::Load() {
    if (auto loaded = Resources::Load<VisualEffectsController>(ResourcePath)) {
        return loaded;
    }
    Resources::RegisterAsset<VisualEffectsController>(ResourcePath, [] {
        // A template already registered under this path is kept.
        if (!Resources::HasTemplate(GainCoinsTemplatePath)) {
            Resources::RegisterTemplate(GainCoinsTemplatePath, &BuildGainCoins);
        }
        auto controller = std::make_shared<VisualEffectsController>();
        // If the template can't be loaded the reference stays empty, and PlayGainCoins then ends
        // at once.
        if (auto* burst = Resources::LoadTemplate(GainCoinsTemplatePath)) {
            controller->GainCoinsVisualEffectPresenter =
                burst->GetComponent<VisualEffects::GainCoinsVisualEffectPresenter>();
        }
        return controller;
    });
    return Resources::Load<VisualEffectsController>(ResourcePath);
}

void VisualEffectsController::Setup(Platform::Di::Container& container) {
    // Held weakly: the container keeps this controller as a single instance, so a shared pointer
    // back would keep both alive.
    container_ = container.weak_from_this();
}

// `parent` is used only to place the burst, before the wait, so it may be destroyed while the
// coins play.
Platform::Async::Task<> VisualEffectsController::PlayGainCoins(Platform::Engine::Transform& parent,
                                                               int32_t amount,
                                                               Platform::Async::CancellationToken ct) {
    const auto* burstTemplate = GainCoinsVisualEffectPresenter.Get();
    if (burstTemplate == nullptr) {
        co_return;
    }
    auto* burst = Platform::Engine::Object::Instantiate(*burstTemplate, &parent);
    // The burst can be destroyed with its parent during the wait, so the cleanup goes through this
    // reference and not the raw pointer.
    Platform::Engine::ObjectRef<GameObject> burstObject(&burst->GetGameObject());
    if (const auto container = Container()) {
        container->Inject(*burst);
    }
    const auto destroy = [burstObject] {
        if (auto* left = burstObject.Get()) {
            Platform::Engine::Object::Destroy(left);
        }
    };
    try {
        // Either the caller's token or the destruction of the burst stops Play. The source is a
        // local of the coroutine, so it lives through the wait.
        auto joined = Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(
            ct, burst->GetCancellationTokenOnDestroy());
        co_await burst->Play(amount, joined.Token());
    } catch (...) {
        // Cancelled (or its parent went): the burst goes all the same.
        destroy();
        // Passed on so that the awaiting caller sees the cancellation or failure and not a normal
        // end.
        throw;
    }
    destroy();
}

}  // namespace Tarnwick::Quillmoor::VisualEffects
