#pragma once

#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveCardState.h"

namespace Platform::Localization {
class LocalizationParamsManager;
class Localize;
}  // namespace Platform::Localization

namespace Tarnwick::Quillmoor::Teams {

class IReadOnlyTeamsEnergyWave;
class IReadOnlyTeamsEnergyWavePlayerState;

// The card's text for its state; the wave's first contributor is named where the text has room for it.
class TeamsEnergyWaveDescriptionPresenter : public Platform::Engine::Component {
public:
    TeamsEnergyWaveDescriptionPresenter();
    // Out of line: the components it refers to stay declared only.
    TeamsEnergyWaveDescriptionPresenter(const TeamsEnergyWaveDescriptionPresenter& other);
    ~TeamsEnergyWaveDescriptionPresenter() override;

    using WaveOption = Tarnwick::Common::Option<std::shared_ptr<const IReadOnlyTeamsEnergyWave>>;
    using PlayerOption = Tarnwick::Common::Option<std::shared_ptr<const IReadOnlyTeamsEnergyWavePlayerState>>;

    // Each defaults to the component on this object.
    Platform::Engine::ObjectRef<Platform::Localization::Localize> DescriptionText;
    Platform::Engine::ObjectRef<Platform::Localization::LocalizationParamsManager> DescriptionParams;
    std::string ReadyToStartTerm = "Teams/EnergyWave/ReadyToStart";
    std::string ActiveTerm = "Teams/EnergyWave/Active";
    std::string ActiveAndStartedTerm = "Teams/EnergyWave/ActiveAndStarted";
    std::string ActiveAndContributedTerm = "Teams/EnergyWave/ActiveAndContributed";
    std::string CollectableTerm = "Teams/EnergyWave/Collectable";
    std::string CooldownTerm = "Teams/EnergyWave/Cooldown";
    std::string FirstContributorNameParamName = "PLAYER";

    void Init(std::string ownPlayerID);
    void SetDescription(const WaveOption& wave, TeamsEnergyWaveCardState state);

    // The earliest cheer (no time counts as the latest; the first listed wins a tie); none without members.
    [[nodiscard]] static PlayerOption GetFirstContributor(const WaveOption& wave);
    [[nodiscard]] bool HasCurrentUserStartedEnergyWave(const PlayerOption& firstContributor) const;
    // Empty for a state without a text.
    [[nodiscard]] std::string GetTerm(const PlayerOption& firstContributor,
                                      TeamsEnergyWaveCardState state) const;

protected:
    void Awake() override;

private:
    void ResolveDefaults();

    Tarnwick::Common::Option<std::string> ownPlayerID_;
};

}  // namespace Tarnwick::Quillmoor::Teams
