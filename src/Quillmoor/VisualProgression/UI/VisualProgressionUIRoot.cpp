/*
 * Plays the tap-and-reveal screen as a chain of coroutines. Init builds the picture and the flyers
 * and stores the references that later steps work from; Show and Hide draw the curtain; Idle waits
 * for the tap and then runs the reveal. Objects can be destroyed while a coroutine is suspended,
 * so the screen, the piece and the flyers are held through ObjectRef and checked again after
 * waits. A missing picture, piece or effect shortens the reveal, whereas a missing Overlay throws.
 */
#include "Quillmoor/VisualProgression/UI/VisualProgressionUIRoot.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/Camera.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/PointerClickTrigger.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Items/SimpleItemPresenter.h"
#include "Quillmoor/VisualEffects/IEffectSpawner.h"

namespace Tarnwick::Quillmoor::VisualProgression::UI {

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Tween::TweenCancelBehaviour;
using Platform::Ui::CanvasGroup;
using Platform::Ui::RectTransform;

using Tarnwick::TWDebug;

constexpr float CurtainSeconds = 0.5F;
constexpr float PromptFadeSeconds = 0.5F;
constexpr float FlyerDrop = 200.0F;
constexpr float FlyerHideSeconds = 0.5F;
// Longer than the 750 ms landing, so one flyer is down before the next one starts.
constexpr int FlyerIntervalMs = 1110;
constexpr float FlyerLandSeconds = 0.75F;
constexpr float FlyerFadeInSeconds = 0.5F;
// Counted from the start of the landing: 0.55 + 0.2 = 0.75 s, so the flyer has faded out just as
// it lands.
constexpr float FlyerFadeOutAt = 0.55F;
constexpr float FlyerFadeOutSeconds = 0.2F;
constexpr float FlyerSmokeAt = 0.7F;
constexpr float PieceFadeSeconds = 0.5F;
constexpr int RevealHoldMs = 1150;
constexpr float ZoomOutSeconds = 1.0F;
constexpr float PulseAmplitude = 0.11F;
constexpr double PulseSpeed = 12.0;
const Vector3 CameraPosition(1000, 0, 0);

Task<> FadeGroup(CanvasGroup* group, float alpha, float seconds, const CancellationToken& ct,
                 Platform::Tween::Ease ease = Platform::Tween::Ease::Unset) {
    if (group == nullptr) {
        return Task<>::CompletedTask();
    }
    Platform::Tween::Tween fade = Platform::Tween::Fade(*group, alpha, seconds);
    if (ease != Platform::Tween::Ease::Unset) {
        fade.SetEase(ease);
    }
    return Platform::Tween::ToTask(fade, ct);
}

// A fade that runs on its own and simply stops when `ct` is cancelled.
void BeginFade(CanvasGroup* group, float alpha, float seconds, const CancellationToken& ct) {
    if (group == nullptr) {
        return;
    }
    Platform::Async::Forget(Platform::Tween::ToTask(Platform::Tween::Fade(*group, alpha, seconds), ct,
                                                    TweenCancelBehaviour::Kill));
}

CanvasGroup* GroupOf(const Platform::Engine::Component* component) {
    return component != nullptr ? component->GetGameObject().GetComponent<CanvasGroup>() : nullptr;
}

// Called after a co_await and before members are used again: if the screen was destroyed
// meanwhile, the exception ends the coroutine before it touches the dead object.
void ThrowIfGone(const ObjectRef<VisualProgressionUIRoot>& self) {
    if (!self) {
        throw Platform::Async::OperationCanceledException();
    }
}

}  // namespace

// Walks the name part by part. For "barn_12_roof" and "12" the parts start at 0, 5 and 8, and the
// second one matches; "1" matches none, because whole parts are compared.
bool VisualProgressionUIRoot::PieceStandsFor(std::string_view pieceName, std::string_view taskId) {
    // A name such as "barn_" has an empty part, which an empty id would otherwise match.
    if (taskId.empty()) {
        return false;
    }
    std::size_t start = 0;
    while (start <= pieceName.size()) {
        // Behind the last part find gives npos, which the minimum turns into the end of the name;
        // the next start is then size + 1 and ends the loop.
        const std::size_t end = std::min(pieceName.find('_', start), pieceName.size());
        if (pieceName.substr(start, end - start) == taskId) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

void VisualProgressionUIRoot::Init() {
    Platform::Async::Forget(CreateVFXRenderer());
    GameObject* instance = nullptr;
    if (LoadVisuals(instance)) {
        currentVisualRect = instance->GetComponent<RectTransform>();
        MatchVisualsToState(*instance);
        taskTargetTransform = GetTaskObjectTransform(*instance);
        for (const std::string& itemId : UIHandle()->Payload().RequiredItems()) {
            currentFlyer.emplace_back(CreateFlyer(itemId));
        }
    }
    // Also after a failed load, so the curtain opens on a hidden screen.
    for (CanvasGroup* group : {TapInstructionUIGroup.Get(), Content(), Overlay.Get()}) {
        if (group != nullptr) {
            group->SetAlpha(0);
        }
    }
}

// Copies the payload's template under TaskVisualParent. On failure the out parameter is null, Init
// leaves the picture and piece references empty, and Idle ends once the tap has been handled.
bool VisualProgressionUIRoot::LoadVisuals(GameObject*& visualProgressionPresenterInstance) {
    visualProgressionPresenterInstance = nullptr;
    const GameObject* source =
        UIHandle() != nullptr ? UIHandle()->Payload().VisualProgressionPresenterTemplate() : nullptr;
    if (source == nullptr) {
        TWDebug::LogError(LoadingFailedMessage);
        return false;
    }
    GameObject* instance = Platform::Engine::Object::Instantiate(*source, TaskVisualParent.Get());
    instance->SetActive(true);
    // Centres the pivot, the same value ZoomOut goes back to, so the picture ends as it began.
    if (auto* rect = instance->GetComponent<RectTransform>()) {
        rect->SetPivot(Vector2(0.5F, 0.5F));
    }
    visualProgressionPresenter = instance;
    visualProgressionPresenterInstance = instance;
    return true;
}

// Reads the completed list once for the whole picture, then makes each piece fully visible or
// fully hidden. A piece without a CanvasGroup keeps its look from the template.
void VisualProgressionUIRoot::MatchVisualsToState(GameObject& visualProgressionPresenterInstance) const {
    const std::vector<std::string> completed = UIHandle()->Payload().CompletedTasks();
    const Transform& picture = visualProgressionPresenterInstance.GetTransform();
    for (int index = 0; index < picture.ChildCount(); ++index) {
        const Transform* piece = picture.GetChild(index);
        auto* group = piece->GetGameObject().GetComponent<CanvasGroup>();
        if (group == nullptr) {
            continue;
        }
        bool shown = false;
        for (const std::string& taskId : completed) {
            shown = shown || PieceStandsFor(piece->GetGameObject().Name(), taskId);
        }
        group->SetAlpha(shown ? 1.0F : 0.0F);
    }
}

// The first matching child in sibling order wins. The result is null if no piece matches or if
// that child is not a RectTransform, and Idle then skips the reveal.
RectTransform* VisualProgressionUIRoot::GetTaskObjectTransform(
    GameObject& visualProgressionPresenterInstance) const {
    const std::string& taskId = UIHandle()->Payload().TaskId();
    const Transform& picture = visualProgressionPresenterInstance.GetTransform();
    for (int index = 0; index < picture.ChildCount(); ++index) {
        Transform* piece = picture.GetChild(index);
        if (PieceStandsFor(piece->GetGameObject().Name(), taskId)) {
            return dynamic_cast<RectTransform*>(piece);
        }
    }
    return nullptr;
}

SimpleItemPresenter* VisualProgressionUIRoot::CreateFlyer(std::string_view itemId) {
    const GameObject* source = FlyerItemTemplate.Get();
    if (source == nullptr) {
        return nullptr;
    }
    GameObject* copy = Platform::Engine::Object::Instantiate(*source, FlyerParent.Get());
    copy->SetActive(true);
    auto* flyer = copy->GetComponent<SimpleItemPresenter>();
    if (flyer != nullptr) {
        flyer->LoadItem(itemId);
    }
    return flyer;
}

// Started by Init and left running: it suspends until the screen's object is destroyed, then
// removes the camera, which is an object of its own and not a child of the screen.
Task<> VisualProgressionUIRoot::CreateVFXRenderer() {
    const CancellationToken destroyed = GetCancellationTokenOnDestroy();
    GameObject* cameraObject = GameObject::Create("Camera (" + GetGameObject().Name() + ")");
    cameraObject->GetTransform().SetPosition(CameraPosition);
    auto& camera = cameraObject->AddComponent<Platform::Ui::Camera>();
    camera.SetClearFlags(Platform::Ui::Camera::ClearFlags::Nothing);
    // It draws only what is given to it, never the board's world a second time.
    camera.SetCullingMask(0);
    if (const Platform::Ui::Camera* main = Platform::Ui::Camera::Main(); main != nullptr && main != &camera) {
        camera.SetOrthographicSize(main->OrthographicSize());
    }
    // Overlay screens draw above every camera here, so the canvas keeps its overlay mode and only knows
    // its camera; a camera-drawn canvas would vanish under the task screen.
    if (auto* canvas = GetGameObject().GetComponent<Platform::Ui::Canvas>()) {
        canvas->SetWorldCamera(&camera);
    }
    const ObjectRef<GameObject> cameraRef(cameraObject);
    co_await Platform::Async::WaitUntilCanceled(destroyed);
    if (GameObject* gone = cameraRef.Get()) {
        Platform::Engine::Object::Destroy(gone);
    }
}

// Not a coroutine, so a missing Overlay throws at the call, before Idle has started the prompt or
// the pulsing.
Task<> VisualProgressionUIRoot::WaitForScreenTap(CancellationToken ct) {
    CanvasGroup* overlay = Overlay.Get();
    if (overlay == nullptr) {
        throw std::logic_error("The renovation picture screen needs its Overlay to take the tap");
    }
    return overlay->GetGameObject()
        .GetOrAddComponent<Platform::Ui::PointerClickTrigger>()
        .OnPointerClickAsync(ct);
}

Task<> VisualProgressionUIRoot::Show(CancellationToken ct) {
    const ObjectRef<VisualProgressionUIRoot> self(this);
    co_await Platform::Async::NextFrame(Platform::Async::FramePhase::Update);
    ThrowIfGone(self);
    co_await Curtain(ct, 1.0F);
}

Task<> VisualProgressionUIRoot::Hide(CancellationToken ct) {
    return Curtain(std::move(ct), 0.0F);
}

// The content switches between hidden and visible while the overlay is fully black, so the jump is
// not seen. Show passes 1 and Hide passes 0; both leave the overlay at alpha 0.
Task<> VisualProgressionUIRoot::Curtain(CancellationToken ct, float contentAlpha) {
    const ObjectRef<VisualProgressionUIRoot> self(this);
    co_await FadeGroup(Overlay.Get(), 1.0F, CurtainSeconds, ct);
    ThrowIfGone(self);
    if (CanvasGroup* content = Content()) {
        content->SetAlpha(contentAlpha);
    }
    co_await FadeGroup(Overlay.Get(), 0.0F, CurtainSeconds, ct);
}

// With the default settings and one flyer, the part after the tap takes 0.5 s to hide, 1 s to
// zoom, 0.25 s of pause, 0.75 s to land, 0.5 s to fade in, 1.15 s of hold, 1 s to zoom out and
// 0.25 s of pause: 5.4 s in all.
Task<> VisualProgressionUIRoot::Idle(CancellationToken ct) {
    const ObjectRef<VisualProgressionUIRoot> self(this);
    Task<> tap = WaitForScreenTap(ct);
    Platform::Async::CancellationTokenSource tapSource;
    const CancellationToken tapToken = tapSource.Token();
    // The prompt and the pulsing get a token of their own, so the tap can stop them while ct goes
    // on serving the rest of the reveal.
    BeginFade(TapInstructionUIGroup.Get(), 1.0F, PromptFadeSeconds, tapToken);
    for (const auto& flyer : currentFlyer) {
        Platform::Async::Forget(PrePulseFlyer(flyer, tapToken));
    }
    co_await tap;
    ThrowIfGone(self);
    // Set before the event, so a subscriber that asks Tapped() gets true. The check further down
    // is needed because a subscriber may destroy the screen.
    tapped_ = true;
    UIHandle()->NotifyVisualProgressionTapped();
    // Has to come before the fade-out and HideFlyers: the pulsing would go on rewriting the
    // flyers' scale, and the prompt's fade-in could still be raising the alpha that the next fade
    // lowers.
    tapSource.Cancel();
    ThrowIfGone(self);
    BeginFade(TapInstructionUIGroup.Get(), 0.0F, PromptFadeSeconds, ct);
    co_await HideFlyers();
    ThrowIfGone(self);
    // Without the task's piece there is nothing to zoom onto, land on or fade in: the screen just closes.
    RectTransform* picture = currentVisualRect.Get();
    const ObjectRef<RectTransform> piece = taskTargetTransform;
    if (picture == nullptr || !piece) {
        co_return;
    }
    co_await Zoom(*picture, *piece, ZoomAmount);
    ThrowIfGone(self);
    const int postZoomMs = static_cast<int>(PostZoomDelay * 1000.0F);
    co_await Platform::Async::Delay(postZoomMs, ct);
    ThrowIfGone(self);
    co_await AnimateFlyers(ct);
    ThrowIfGone(self);
    if (!piece) {
        co_return;
    }
    if (const auto effects = Effects()) {
        effects->SpawnShine(*piece);
    }
    co_await FadeGroup(GroupOf(piece.Get()), 1.0F, PieceFadeSeconds, ct, Platform::Tween::Ease::InQuad);
    ThrowIfGone(self);
    co_await Platform::Async::Delay(RevealHoldMs, ct);
    ThrowIfGone(self);
    // Fetched again, because picture is a plain pointer taken before the waits.
    if (RectTransform* shown = currentVisualRect.Get()) {
        co_await ZoomOut(*shown);
        ThrowIfGone(self);
    }
    co_await Platform::Async::Delay(postZoomMs, ct);
}

// Works from a reference and a token alone, without the screen. The scale swings between 0.89 and
// 1.11, and one full swing takes 2 pi / 12, about 0.52 s.
Task<> VisualProgressionUIRoot::PrePulseFlyer(ObjectRef<SimpleItemPresenter> flyer, CancellationToken ct) {
    while (!ct.IsCancellationRequested()) {
        co_await Platform::Async::NextFrame(Platform::Async::FramePhase::EndOfFrame, ct);
        SimpleItemPresenter* shown = flyer.Get();
        if (shown == nullptr) {
            co_return;
        }
        const auto scale = static_cast<float>(
            1.0 + PulseAmplitude * std::sin(PulseSpeed * Platform::Engine::Time::RealtimeSinceStartup()));
        shown->GetTransform().SetLocalScale(Vector3(scale, scale, scale));
    }
}

// Starts the moves and fades together and returns one task for them all. The flyers are lowered
// and faded but not destroyed, because AnimateFlyers uses the same objects again.
Task<> VisualProgressionUIRoot::HideFlyers() {
    std::vector<Task<>> hides;
    for (const auto& flyer : currentFlyer) {
        SimpleItemPresenter* shown = flyer.Get();
        if (shown == nullptr) {
            continue;
        }
        Transform& transform = shown->GetTransform();
        const Vector3 below = transform.LocalPosition() - Vector3(0, FlyerDrop, 0);
        hides.push_back(
            Platform::Tween::ToTask(Platform::Tween::MoveLocal(transform, below, FlyerHideSeconds)));
        if (CanvasGroup* group = GroupOf(shown)) {
            group->SetAlpha(1.0F);
            hides.push_back(Platform::Tween::ToTask(Platform::Tween::Fade(*group, 0.0F, FlyerHideSeconds)));
        }
    }
    return Platform::Async::WhenAll(hides);
}

// Staggers the starts: three flyers start at 0, 1110 and 2220 ms, and the last one lands near 2970
// ms. There is no pause after the last start, and an empty reference still takes up its interval.
Task<> VisualProgressionUIRoot::AnimateFlyers(CancellationToken ct) {
    const ObjectRef<VisualProgressionUIRoot> self(this);
    const std::vector<ObjectRef<SimpleItemPresenter>> flyers = currentFlyer;
    std::vector<Task<>> landings;
    for (std::size_t index = 0; index < flyers.size(); ++index) {
        landings.push_back(AnimateFlyer(flyers[index], ct));
        if (index + 1 < flyers.size()) {
            co_await Platform::Async::Delay(FlyerIntervalMs, ct);
            ThrowIfGone(self);
        }
    }
    co_await Platform::Async::WhenAll(landings);
}

Task<> VisualProgressionUIRoot::AnimateFlyer(ObjectRef<SimpleItemPresenter> flyer, CancellationToken ct) {
    SimpleItemPresenter* shown = flyer.Get();
    const RectTransform* piece = taskTargetTransform.Get();
    if (shown == nullptr || piece == nullptr) {
        co_return;
    }
    Transform& transform = shown->GetTransform();
    transform.SetLocalScale(Vector3(0.5F, 0.5F, 0.5F));
    // The target is a world position because the piece has another parent. Reading the local
    // position back gives the landing point in the flyer's own parent, and the flyer then starts
    // 200 units above it.
    const Vector3 target = piece->Position();
    transform.SetPosition(Vector3(target.x, target.y, 0));
    CanvasGroup* group = GroupOf(shown);
    if (group != nullptr) {
        group->SetAlpha(0.0F);
        // Ends at 0.5 s, before the sequence begins its fade-out at 0.55 s, so the two do not
        // fight over the alpha.
        BeginFade(group, 1.0F, FlyerFadeInSeconds, {});
    }
    const Vector3 landing = transform.LocalPosition();
    transform.SetLocalPosition(landing + Vector3(0, FlyerDrop, 0));
    Platform::Tween::Sequence sequence = Platform::Tween::Tweens::CreateSequence();
    sequence.Append(Platform::Tween::MoveLocal(transform, landing, FlyerLandSeconds));
    if (group != nullptr) {
        sequence.Insert(FlyerFadeOutAt, Platform::Tween::Fade(*group, 0.0F, FlyerFadeOutSeconds));
    }
    // Captures the flyer's reference and shared ownership of the effects, but not the screen, so
    // the spawner lives at least as long as the callback.
    sequence.InsertCallback(FlyerSmokeAt, [flyer, effects = Effects()] {
        if (const SimpleItemPresenter* landed = flyer.Get()) {
            SpawnSmokeEffect(effects.get(), landed->GetTransform());
        }
    });
    sequence.SetLink(shown->GetGameObject());
    co_await Platform::Tween::ToTask(sequence, ct);
}

Task<> VisualProgressionUIRoot::Zoom(RectTransform& visualRect, const RectTransform& target,
                                     float zoomAmount) {
    const Platform::Engine::Rect rect = visualRect.GetRect();
    if (rect.width <= 0.0F || rect.height <= 0.0F) {
        return Task<>::CompletedTask();
    }
    const Vector2 pivot = visualRect.Pivot();
    const Vector3 piece = target.LocalPosition();
    // A local position counts in units from the current pivot, while a pivot is a fraction of the
    // rect. In a 900 by 640 picture with a centred pivot, a piece at (225, -160) gives ((225 +
    // 450) / 900, (-160 + 320) / 640) = (0.75, 0.25). This holds for a direct child of the
    // picture, which is what GetTaskObjectTransform returns.
    const Vector2 onPiece((piece.x + rect.width * pivot.x) / rect.width,
                          (piece.y + rect.height * pivot.y) / rect.height);
    std::vector<Task<>> zoom;
    zoom.push_back(Platform::Tween::ToTask(Platform::Tween::Pivot(visualRect, onPiece, ZoomDuration),
                                           UICancellationToken()));
    zoom.push_back(Platform::Tween::ToTask(Platform::Tween::Scale(visualRect, zoomAmount, ZoomDuration),
                                           UICancellationToken()));
    return Platform::Async::WhenAll(zoom);
}

// Undoes Zoom. Pivot and scale run linearly over the same second, so they stay in step and end
// together.
Task<> VisualProgressionUIRoot::ZoomOut(RectTransform& visualRect) {
    Platform::Tween::Tween pivot = Platform::Tween::Pivot(visualRect, Vector2(0.5F, 0.5F), ZoomOutSeconds);
    pivot.SetEase(Platform::Tween::Ease::Linear);
    Platform::Tween::Tween scale = Platform::Tween::Scale(visualRect, 1.0F, ZoomOutSeconds);
    scale.SetEase(Platform::Tween::Ease::Linear);
    std::vector<Task<>> zoom;
    zoom.push_back(Platform::Tween::ToTask(pivot, UICancellationToken()));
    zoom.push_back(Platform::Tween::ToTask(scale, UICancellationToken()));
    return Platform::Async::WhenAll(zoom);
}

void VisualProgressionUIRoot::SpawnSmokeEffect(VisualEffects::IEffectSpawner* effects, const Transform& at) {
    if (effects != nullptr) {
        effects->SpawnFluff(at);
    }
}

std::shared_ptr<VisualEffects::IEffectSpawner> VisualProgressionUIRoot::Effects() const {
    return UIHandle() ? UIHandle()->Effects() : nullptr;
}

}  // namespace Tarnwick::Quillmoor::VisualProgression::UI
