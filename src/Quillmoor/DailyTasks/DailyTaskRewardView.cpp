/*
 * Plays the chest sequence that hands over a finished chain's rewards. Present resets the view,
 * fills the tray with hidden rewards and then awaits Animation, which runs the steps strictly in
 * order. The popup grows, a tap opens the chest, the rewards fly to their slots and a second tap
 * closes everything. The steps hand state on through the scene objects: each starts from the
 * positions, scales and alphas the one before it left. Services and most scene references may be
 * absent, in which case the steps that need them are skipped.
 */
#include "Quillmoor/DailyTasks/DailyTaskRewardView.h"

#include <utility>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Gameplay/Signals/PlaySoundSignal.h"
#include "Quillmoor/Haptics/HapticType.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/PlayerResources/UI/RewardPresenter.h"
#include "Quillmoor/UI/IInfoManager.h"

namespace Tarnwick::Quillmoor::DailyTasks {

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Engine::Vector3;
namespace Tween = Platform::Tween;

// Each frame from this one on until the primary pointer is released in it.
Task<> WaitForTap(CancellationToken ct) {
    // The pointer is checked before the first wait, so a release in the current frame counts at
    // once. Releases from before the call are not remembered.
    while (!Platform::Engine::Input::GetPointerUp()) {
        auto frame = Platform::Async::NextFrame(Platform::Async::FramePhase::Update, ct);
        co_await std::move(frame);
    }
}

void SetAlpha(Platform::Ui::Graphic& graphic, float alpha) {
    // GetColor's result is a local copy, so it has to be written back. Red, green and blue keep
    // their values.
    Platform::Ui::Color color = graphic.GetColor();
    color.a = alpha;
    graphic.SetColor(color);
}

}  // namespace

void DailyTaskRewardView::Setup(std::shared_ptr<Platform::Di::SignalBus> bus,
                                std::shared_ptr<Haptics::IHapticsController> haptics,
                                std::shared_ptr<Quillmoor::UI::IInfoManager> infoManager) {
    signalBus = std::move(bus);
    hapticsController = std::move(haptics);
    infoManager_ = std::move(infoManager);
}

void DailyTaskRewardView::InjectDependencies(Platform::Di::Container& container) {
    PresentableBase::InjectDependencies(container);
    // TryResolve may come back empty, which is why each of the three pointers is checked before it
    // is used.
    Setup(container.TryResolve<Platform::Di::SignalBus>(),
          container.TryResolve<Haptics::IHapticsController>(),
          container.TryResolve<Quillmoor::UI::IInfoManager>());
}

Task<> DailyTaskRewardView::Present(const Payload& payload) {
    GetGameObject().SetActive(true);
    // The reset comes before anything is shown, because the previous run left the chest moved,
    // shrunk and open.
    ResetSelf();
    // The payload is read only here, before the first co_await; nothing refers to it once the
    // animation is running.
    Setup(payload.Rewards);
    // Destroying the view cancels this token, and with it the step being awaited.
    auto animation = Animation(GetCancellationTokenOnDestroy());
    co_await std::move(animation);
    GetGameObject().SetActive(false);
}

void DailyTaskRewardView::ResetSelf() {
    if (ChestImage) {
        ChestImage->GetTransform().SetLocalPosition(Vector3(0, 0, 0));
        ChestImage->GetTransform().SetLocalScale(Vector3(1, 1, 1));
        // FadeIconTo leaves the open sprite in place, so the closed one has to be restored for the
        // next run.
        ChestImage->SetSprite(CloesdChest);
        SetAlpha(*ChestImage, 1);
    }
    if (Background) {
        SetAlpha(*Background, 0);
    }
    if (BurstImage) {
        SetAlpha(*BurstImage, 1);
    }
    // Zero is the start of the growth in SpawnPopup; at full size there would be nothing to
    // animate.
    if (Box) {
        Box->GetTransform().SetLocalScale(Vector3(0, 0, 0));
    }
    if (acceptButton) {
        acceptButton->SetLocalScale(Vector3(0, 0, 0));
    }
}

void DailyTaskRewardView::Setup(const PlayerResources::Rewards::PlayerRewardDefinition::Rewards& rewards) {
    if (!ItemTray) {
        return;
    }
    // Goes backwards because removing a child shifts those after it. With three children it
    // removes 2, 1 and 0; counting upwards would skip one. DestroyImmediate takes the old slots
    // out before the new ones are added, so they neither take up room nor get counted.
    for (int index = ItemTray->ChildCount() - 1; index >= 0; --index) {
        Platform::Engine::Object::DestroyImmediate(&ItemTray->GetChild(index)->GetGameObject());
    }
    if (!RewardPresenterTemplate) {
        return;
    }
    for (const auto& reward : rewards) {
        auto* view = Platform::Engine::Object::Instantiate(*RewardPresenterTemplate, &*ItemTray);
        view->SetName("Reward");
        view->SetActive(true);
        if (auto* presenter = view->GetComponent<RewardPresenter>()) {
            presenter->PresentReward(reward);
            // Only the picture and the amount are hidden. The slot stays active and keeps its
            // place in the row, giving the flight a fixed target.
            if (presenter->rewardImage) {
                presenter->rewardImage->GetGameObject().SetActive(false);
            }
            if (presenter->amountText) {
                presenter->amountText->GetGameObject().SetActive(false);
            }
        }
    }
    // Every slot in its final place before anything flies there.
    Platform::Ui::Canvas::ForceUpdateCanvases();
}

Task<> DailyTaskRewardView::Animation(CancellationToken ct) {
    // Hidden for the whole sequence and shown again as its last step.
    if (infoManager_) {
        infoManager_->HideGiftHolder();
    }
    auto spawn = SpawnPopup(ct);
    co_await std::move(spawn);
    // Polling starts only once the popup has fully appeared, so earlier taps do not open the
    // chest.
    auto firstTap = WaitForTap(ct);
    co_await std::move(firstTap);
    if (hapticsController) {
        hapticsController->Play(Haptics::HapticType::Success);
    }
    auto drop = MoveChestToBottom(ct);
    co_await std::move(drop);
    auto open = FadeIconTo(ct);
    co_await std::move(open);
    if (signalBus) {
        signalBus->TryFire(Gameplay::Signals::PlaySoundSignal(
            Gameplay::SoundDefinitions::SoundType::DailyTaskChainComplete, 1.0F));
    }
    auto fly = SpawnRewardsVisually(ct);
    co_await std::move(fly);
    // The button is only scaled into view here. The wait that follows looks at the pointer, so a
    // release anywhere on the screen continues.
    if (acceptButton) {
        auto button =
            Tween::ToTask(Tween::Scale(*acceptButton, 1.0F, 0.35F).SetEase(Tween::Ease::OutBack), ct);
        co_await std::move(button);
    }
    auto secondTap = WaitForTap(ct);
    co_await std::move(secondTap);
    auto close = ClosePopup(ct);
    co_await std::move(close);
    if (infoManager_) {
        infoManager_->ShowGiftHolder();
    }
}

Task<> DailyTaskRewardView::SpawnPopup(CancellationToken ct) {
    // A call made while the sequence is running returns at once, so two sets of tweens never
    // compete for the same objects. The flag is cleared at the end so that the view can be
    // presented again.
    if (spawnSeq) {
        co_return;
    }
    spawnSeq = true;
    // The two halves run one after the other: 0.325 s for the dimmer, then 0.325 s for the box. If
    // one of them is missing, its half is dropped.
    constexpr float duration = 0.65F;
    if (Background) {
        auto dim = Tween::ToTask(Tween::Fade(*Background, 0.83F, duration / 2), ct);
        co_await std::move(dim);
    }
    if (Box) {
        // OutBack overshoots full size slightly before settling at 1, which gives the box its
        // bounce.
        auto box = Tween::ToTask(
            Tween::Scale(Box->GetTransform(), 1.0F, duration / 2).SetEase(Tween::Ease::OutBack), ct);
        co_await std::move(box);
    }
    spawnSeq = false;
}

Task<> DailyTaskRewardView::MoveChestToBottom(CancellationToken ct) {
    if (chestMoveSeq || !ChestImage) {
        co_return;
    }
    chestMoveSeq = true;
    // Again split in two: the burst fades for 0.375 s, and then the chest moves for 0.375 s.
    constexpr float duration = 0.75F;
    if (BurstImage) {
        auto burst =
            Tween::ToTask(Tween::Fade(*BurstImage, 0.0F, duration / 2).SetEase(Tween::Ease::OutBack), ct);
        co_await std::move(burst);
    }
    auto& chest = ChestImage->GetTransform();
    // It shrinks while it drops.
    Platform::Async::Forget(Tween::ToTask(Tween::Scale(chest, 0.75F, duration / 2), ct));
    // Awaiting the move also covers the shrinking, which runs beside it for the same time. Without
    // a target the chest shrinks in place and the method returns without waiting for it.
    if (ChestTargetPos) {
        auto move =
            Tween::ToTask(Tween::Move(chest, ChestTargetPos->GetTransform().Position(), duration / 2), ct);
        co_await std::move(move);
    }
    chestMoveSeq = false;
}

// The closed chest stays as a copy that fades out over the open one fading in.
Task<> DailyTaskRewardView::FadeIconTo(CancellationToken ct) {
    if (!ChestImage) {
        co_return;
    }
    constexpr float duration = 0.1F;
    auto& chestObject = ChestImage->GetGameObject();
    // The copy has to be made before the sprite changes, so that it still shows the closed chest.
    // By now the chest has dropped and shrunk, and the copy takes that state.
    auto* copy =
        Platform::Engine::Object::Instantiate(chestObject, chestObject.GetTransform().Parent(), true);
    copy->SetName("ClosedChest");
    ChestImage->SetSprite(OpenChest);
    SetAlpha(*ChestImage, 0);
    if (auto* closed = copy->GetComponent<Platform::Ui::Image>()) {
        // The copy is no longer needed once it is invisible, so the callback destroys it. The link
        // ties the tween to the copy, whose plain pointer the callback holds.
        Platform::Async::Forget(
            Tween::ToTask(Tween::Fade(*closed, 0.0F, duration).SetLink(*copy).OnComplete([copy] {
                Platform::Engine::Object::Destroy(copy);
            }),
                          ct));
    }
    // Runs alongside the copy's fade for the same 0.1 s, so one picture blends into the other.
    // Only this tween is awaited.
    auto open = Tween::ToTask(Tween::Fade(*ChestImage, 1.0F, duration), ct);
    co_await std::move(open);
}

Task<> DailyTaskRewardView::SpawnRewardsVisually(CancellationToken ct) {
    if (ItemTray) {
        // The rewards appear to come out of the chest, which has moved to this spot. Without a
        // target they start from the world origin.
        const Vector3 start = ChestTargetPos ? ChestTargetPos->GetTransform().Position() : Vector3();
        for (int index = 0; index < ItemTray->ChildCount(); ++index) {
            auto* presenter = ItemTray->GetChild(index)->GetGameObject().GetComponent<RewardPresenter>();
            if (presenter != nullptr && presenter->rewardImage) {
                if (presenter->amountText) {
                    presenter->amountText->GetGameObject().SetActive(false);
                }
                auto& image = presenter->rewardImage->GetTransform();
                presenter->rewardImage->GetGameObject().SetActive(true);
                image.SetLocalScale(Vector3(0, 0, 0));
                // Only the picture is moved, in world coordinates; its slot stays where the layout
                // put it.
                image.SetPosition(start);
                // Longer than the gap between starts, so the flights overlap. With an interval of
                // 0.2 s a flight takes 0.3 s, and the second reward starts 0.1 s before the first
                // one lands.
                constexpr float flight = 1.5F * SpawnInterval;
                Platform::Async::Forget(
                    Tween::ToTask(Tween::Scale(image, 1.0F, flight).SetEase(Tween::Ease::OutBack), ct));
                // Copied into the callback, which runs after this loop pass has ended.
                const int32_t count = presenter->GetReward().ResourceAmount;
                Platform::Async::Forget(
                    Tween::ToTask(Tween::MoveLocal(image, Vector3(0, 0, 0), flight)
                                      .SetEase(Tween::Ease::OutBack)
                                      .SetLink(presenter->GetGameObject())
                                      .OnComplete([text = presenter->amountText.Get(), count] {
                                          // The amount appears only on landing, and an amount of
                                          // zero or less stays hidden.
                                          if (text != nullptr && count > 0) {
                                              text->GetGameObject().SetActive(true);
                                          }
                                      }),
                                  ct));
            }
            // Delay takes milliseconds, hence the factor of 1000. A slot without a picture still
            // uses up its gap. The wait also follows the last reward, which has half an interval
            // left to fly when the loop ends.
            auto gap = Platform::Async::Delay(static_cast<int>(SpawnInterval * 1000), ct);
            co_await std::move(gap);
        }
    }
    // Not awaited, so the burst returns while the accept button is already growing.
    if (BurstImage) {
        Platform::Async::Forget(Tween::ToTask(Tween::Fade(*BurstImage, 1.0F, SpawnInterval), ct));
    }
}

Task<> DailyTaskRewardView::ClosePopup(CancellationToken ct) {
    if (closeSeq) {
        co_return;
    }
    closeSeq = true;
    // Mirrors SpawnPopup in reverse: the box shrinks for 0.2 s, and then the dimmer clears for 0.2
    // s.
    constexpr float duration = 0.4F;
    if (Box) {
        auto box = Tween::ToTask(Tween::Scale(Box->GetTransform(), 0.0F, duration / 2), ct);
        co_await std::move(box);
    }
    if (Background) {
        auto dim = Tween::ToTask(Tween::Fade(*Background, 0.0F, duration / 2), ct);
        co_await std::move(dim);
    }
    closeSeq = false;
}

}  // namespace Tarnwick::Quillmoor::DailyTasks
