#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Ui/ILayoutElement.h"
#include "Platform/Ui/UIBehaviour.h"
#include "Quillmoor/PlayerProfile/IReadOnlyPublicProfile.h"
#include "Quillmoor/Teams/TeamsEnergyWavePlayerStateComparer.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveCardState.h"

namespace Platform::Di {
class Container;
}
namespace Platform::Ui {
class Button;
class CanvasGroup;
class Slider;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Time::UI {
class LocalizedDeadlinePresenter;
}
namespace Tarnwick::UI::Common {
class BooleanSceneObjectGroup;
class ContentOffsetView;
class UIGroupInteractabilityBlocker;
}  // namespace Tarnwick::UI::Common

namespace Tarnwick::Quillmoor::Teams {

class IReadOnlyTeamsEnergyWave;
class IReadOnlyTeamsEnergyWavePlayerState;
class ITeamsEnergyWaveController;
class TeamsEnergyWaveAvatarsPresenter;
class TeamsEnergyWaveContributorNamePresenter;
class TeamsEnergyWaveDescriptionPresenter;
class TeamsEnergyWaveExtraAvatarsPresenter;
class TeamsEnergyWavePeoplesPresenter;
class TeamsEnergyWaveSliderRewardPresenter;

// The energy wave card of the team's activity page: it starts or cheers the wave and collects its reward
// through the energy wave controller. Each time it is set up or acts it first draws the wave as the player
// last saw it, plays one step for every cheer since then, then swaps to the new state; it refreshes itself
// when the wave ends and when its cooldown ends. Taps while it animates or waits for the server are ignored.
class TeamsEnergyWavePresenter : public Platform::Ui::UIBehaviour, public Platform::Ui::ILayoutElement {
public:
    using WavePtr = std::shared_ptr<const IReadOnlyTeamsEnergyWave>;
    using WaveOption = Tarnwick::Common::Option<WavePtr>;
    using TimeOption = Tarnwick::Common::Option<Platform::DateTime>;
    using Participants = std::vector<std::shared_ptr<const IReadOnlyTeamsEnergyWavePlayerState>>;
    using Profiles = std::vector<PlayerProfile::PublicProfileOption>;

    TeamsEnergyWavePresenter();
    // Out of line: the views it refers to stay declared only.
    TeamsEnergyWavePresenter(const TeamsEnergyWavePresenter& other);
    ~TeamsEnergyWavePresenter() override;

    // Settings.
    int HandleFreezePos = 6;
    float MinSingleAnimationDuration = 0.125F;
    float TargetSingleAnimationDuration = 0.5F;
    Platform::Tween::Ease AnimationEase = Platform::Tween::Ease::InCubic;
    std::pair<int, int> CardFoldoutPreferredHeight{216, 437};
    float CardFoldoutAnimationDuration = 0.35F;
    float ButtonContainerFoldoutAnimationDuration = 0.35F;

    // Views, set in the template.
    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> CanvasGroup;
    Platform::Engine::ObjectRef<Time::UI::LocalizedDeadlinePresenter> LocalizedDeadlinePresenter;
    Platform::Engine::ObjectRef<Tarnwick::UI::Common::ContentOffsetView> ButtonContainerOffsetView;
    Platform::Engine::ObjectRef<Tarnwick::UI::Common::BooleanSceneObjectGroup> ButtonsStateSwapper;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CheerButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CollectButton;
    Platform::Engine::ObjectRef<Platform::Ui::Slider> ProgressSlider;
    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> SliderHandleCanvasGroup;
    Platform::Engine::ObjectRef<TeamsEnergyWavePeoplesPresenter> PeoplesPresenter;
    Platform::Engine::ObjectRef<TeamsEnergyWaveAvatarsPresenter> PlayerAvatarsPresenter;
    Platform::Engine::ObjectRef<TeamsEnergyWaveExtraAvatarsPresenter> ExtraAvatarsPresenter;
    Platform::Engine::ObjectRef<TeamsEnergyWaveContributorNamePresenter> ContributorNamePresenter;
    Platform::Engine::ObjectRef<TeamsEnergyWaveSliderRewardPresenter> SliderRewardPresenter;
    Platform::Engine::ObjectRef<TeamsEnergyWaveDescriptionPresenter> DescriptionPresenter;
    Platform::Engine::ObjectRef<Platform::Ui::Text> SingleContributionRewardAmountText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> RewardAmountText;
    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> EnergyWaveProgressContent;

    // Any of the services may be missing; without a token the card's tasks end when it is destroyed.
    void Init(std::shared_ptr<ITeamsEnergyWaveController> energyWaveController,
              std::shared_ptr<Time::ITimeController> timeController,
              Tarnwick::Common::Option<std::string> ownPlayerID,
              Tarnwick::Common::Option<Platform::Async::CancellationToken> cancellationToken,
              std::shared_ptr<Platform::Di::Container> container);
    // Draws the wave as last seen and catches up, without waiting.
    void Setup();

    [[nodiscard]] int VisiblePeopleCount() const;
    [[nodiscard]] int VisibleAvatarCount() const;
    [[nodiscard]] float CardFoldoutValue() const { return cardFoldoutValue_; }
    void SetCardFoldoutValue(float value);
    [[nodiscard]] static bool ShouldShowFullCard(TeamsEnergyWaveCardState state);
    [[nodiscard]] static bool ShouldCardStateShowButtons(TeamsEnergyWaveCardState state);
    // What the card presents now: ReadyToStart until first drawn.
    [[nodiscard]] TeamsEnergyWaveCardState ActiveCardState() const;

    [[nodiscard]] TeamsEnergyWaveCardState GetCardState(const WaveOption& wave, const TimeOption& time) const;
    [[nodiscard]] TimeOption GetTimerDeadline(const WaveOption& wave, const TimeOption& time) const;
    void SetDeadline(const WaveOption& wave, const TimeOption& time);
    void SetTotalRewardAmount(const WaveOption& wave);
    void SetupState(const WaveOption& wave, const TimeOption& time);
    void SetupCardState(const WaveOption& wave, const TimeOption& time);
    // Newest first: the next contributor for the entrance slot, then the latest ones.
    [[nodiscard]] Profiles GetAvatarsToDisplay(const Participants& participants, int index) const;
    [[nodiscard]] int GetExtraAvatarCount(int contributors) const;
    // The person standing at the handle once a step to `target` has played.
    [[nodiscard]] int GetCheerAnimationIndex(int target, int current, int maxCount, float rowOffset) const;
    [[nodiscard]] Participants GetParticipants(const WaveOption& wave) const;

    // Runs once per setup, action and deadline; the card stays blocked while any run lasts.
    [[nodiscard]] Platform::Async::Task<> ExecuteStateUpdate();
    [[nodiscard]] Platform::Async::Task<> AnimateStateChanged(WaveOption wave, TimeOption lastSeen);
    [[nodiscard]] Platform::Tween::Sequence TweenAnimateSlider(const IReadOnlyTeamsEnergyWave& wave,
                                                               int target, float duration);
    [[nodiscard]] Platform::Tween::Sequence AnimateCardStateSwap(const WaveOption& wave,
                                                                 const TimeOption& time, bool open);
    [[nodiscard]] Platform::Tween::Sequence AnimateButtons(TeamsEnergyWaveCardState previous,
                                                           TeamsEnergyWaveCardState target, bool open);
    void ScheduleStateUpdate(const WaveOption& wave);

    void HandleCheerButtonClicked();
    void HandleCollectButtonClicked();

    // The layout: only the height has an opinion.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    [[nodiscard]] float MinWidth() const override { return -1; }
    [[nodiscard]] float PreferredWidth() const override { return -1; }
    [[nodiscard]] float FlexibleWidth() const override { return -1; }
    [[nodiscard]] float MinHeight() const override { return -1; }
    [[nodiscard]] float PreferredHeight() const override;
    [[nodiscard]] float FlexibleHeight() const override { return -1; }
    [[nodiscard]] int LayoutPriority() const override { return 1; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] Platform::Async::CancellationToken Token();
    [[nodiscard]] Tarnwick::UI::Common::UIGroupInteractabilityBlocker Block();
    [[nodiscard]] int SingleReward() const;
    [[nodiscard]] Platform::DateTime Now() const;
    void SetSliderValue(float value);
    void PlayStepEffects(const Participants& participants, int start, float duration, int currentCount,
                         int participantCount, float rowOffset);
    [[nodiscard]] Platform::Async::Task<> SetupTask(TimeOption lastSeen);
    [[nodiscard]] Platform::Async::Task<> RefreshAndUpdate();
    [[nodiscard]] Platform::Async::Task<> ContributeToEnergyWave();
    [[nodiscard]] Platform::Async::Task<> CollectEnergyWaveReward();

    float cardFoldoutValue_ = 0;
    std::shared_ptr<ITeamsEnergyWaveController> energyWaveController_;
    std::shared_ptr<Time::ITimeController> timeController_;
    Tarnwick::Common::Option<std::string> ownPlayerID_;
    Tarnwick::Common::Option<Platform::Async::CancellationToken> cancellationToken_;
    Tarnwick::Common::Option<TeamsEnergyWaveCardState> activeCardState_;
    TeamsEnergyWavePlayerStateComparer comparer_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> cheerClick_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> collectClick_;
};

}  // namespace Tarnwick::Quillmoor::Teams
