/*
 * Picks the localized text for a card state and fills in the name of the player who contributed
 * first. SetDescription finds that player with GetFirstContributor, writes the town name as a
 * parameter, then lets GetTerm choose the term. Init supplies the own player ID, which matters in
 * one state only: it tells a player who started the wave from one who joined it. Init therefore
 * has to come before SetDescription for that distinction to show.
 */
#include "Quillmoor/Teams/UI/TeamsEnergyWaveDescriptionPresenter.h"

#include <utility>

#include "Platform/Core/DateTime.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Quillmoor/Teams/IReadOnlyTeamsEnergyWave.h"

namespace Tarnwick::Quillmoor::Teams {

TeamsEnergyWaveDescriptionPresenter::TeamsEnergyWaveDescriptionPresenter() = default;
TeamsEnergyWaveDescriptionPresenter::TeamsEnergyWaveDescriptionPresenter(
    const TeamsEnergyWaveDescriptionPresenter& other) = default;
TeamsEnergyWaveDescriptionPresenter::~TeamsEnergyWaveDescriptionPresenter() = default;

void TeamsEnergyWaveDescriptionPresenter::Awake() {
    ResolveDefaults();
}

void TeamsEnergyWaveDescriptionPresenter::ResolveDefaults() {
    if (!DescriptionText) {
        DescriptionText = GetComponent<Platform::Localization::Localize>();
    }
    if (!DescriptionParams) {
        DescriptionParams = GetComponent<Platform::Localization::LocalizationParamsManager>();
    }
}

void TeamsEnergyWaveDescriptionPresenter::Init(std::string ownPlayerID) {
    ownPlayerID_ = std::move(ownPlayerID);
}

TeamsEnergyWaveDescriptionPresenter::PlayerOption TeamsEnergyWaveDescriptionPresenter::GetFirstContributor(
    const WaveOption& wave) {
    const auto* read = wave.GetOrElse(nullptr).get();
    if (read == nullptr) {
        return {};
    }
    std::shared_ptr<const IReadOnlyTeamsEnergyWavePlayerState> first;
    // A missing time becomes the largest tick count, so a player with a real time beats one
    // without.
    const auto timeOf = [](const IReadOnlyTeamsEnergyWavePlayerState& user) {
        return user.ContributionTime().GetOrElse(Platform::DateTime::MaxValue()).Ticks();
    };
    for (const auto& user : read->Users()) {
        // Null entries are skipped. The strict comparison keeps the earlier entry on a tie: times
        // 50, 30, 30 give the second player, not the third.
        if (user && (!first || timeOf(*user) < timeOf(*first))) {
            first = user;
        }
    }
    return first;
}

bool TeamsEnergyWaveDescriptionPresenter::HasCurrentUserStartedEnergyWave(
    const PlayerOption& firstContributor) const {
    const auto* first = firstContributor.GetOrElse(nullptr).get();
    // Until Init has set an ID this is false, so GetTerm falls back to ActiveAndContributedTerm.
    return first != nullptr && ownPlayerID_.HasValue() &&
           first->UserId() == ownPlayerID_.GetOrElse(std::string());
}

std::string TeamsEnergyWaveDescriptionPresenter::GetTerm(const PlayerOption& firstContributor,
                                                         TeamsEnergyWaveCardState state) const {
    switch (state) {
        case TeamsEnergyWaveCardState::ReadyToStart:
            return ReadyToStartTerm;
        case TeamsEnergyWaveCardState::Active:
            return ActiveTerm;
        case TeamsEnergyWaveCardState::ActiveAndContributed:
            return HasCurrentUserStartedEnergyWave(firstContributor) ? ActiveAndStartedTerm
                                                                     : ActiveAndContributedTerm;
        case TeamsEnergyWaveCardState::Collectable:
            return CollectableTerm;
        case TeamsEnergyWaveCardState::Cooldown:
            return CooldownTerm;
    }
    // Reached only by a value outside the cases above; SetDescription takes the empty term as a
    // sign to leave the current text alone.
    return {};
}

void TeamsEnergyWaveDescriptionPresenter::SetDescription(const WaveOption& wave,
                                                         TeamsEnergyWaveCardState state) {
    // Repeated here so that the references are also filled when this is called ahead of Awake.
    ResolveDefaults();
    const PlayerOption first = GetFirstContributor(wave);
    // Looping over an option runs the body only if it holds a value. Without a first contributor
    // the parameter keeps whatever it held before.
    for (const auto& member : first) {
        // Stays empty when the player has no profile or the profile has no town name, which clears
        // a name left from an earlier call.
        std::string name;
        for (const auto& profile : member->Profile()) {
            name = profile->TownName().GetOrElse(std::string());
        }
        if (auto* params = DescriptionParams.Get()) {
            // A town name is shown as typed, never read as a term.
            params->SetParameterValue(FirstContributorNameParamName, name, false);
        }
    }
    const std::string term = GetTerm(first, state);
    if (auto* text = DescriptionText.Get(); text != nullptr && !term.empty()) {
        text->SetTerm(term);
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
