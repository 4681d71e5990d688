/*
 * Turns what happens around teams into analytics calls, over four separate routes. The current
 * team goes to Google as a user property; coin and gem payments are built by the transaction
 * factory and confirmed by the transaction controller; tutorial progress goes to the tutorial
 * controller under a fixed id; and the rest become event objects that pass through Send() to the
 * general analytics controller. Nothing is remembered between calls, so callers must report each
 * thing once and call a tutorial's begin before its end.
 */
#include "Quillmoor/Teams/TeamsAnalyticsController.h"

#include <utility>

#include "Quillmoor/Analytics/Google/IGoogleAnalyticsController.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialAnalyticsController.h"
#include "Quillmoor/Teams/CancelJoinTeamAnalyticsEvent.h"
#include "Quillmoor/Teams/CreateTeamAnalyticsEvent.h"
#include "Quillmoor/Teams/DeleteTeamAnalyticsEvent.h"
#include "Quillmoor/Teams/EditTeamAnalyticsEvent.h"
#include "Quillmoor/Teams/JoinTeamAnalyticsEvent.h"
#include "Quillmoor/Teams/KickTeamMemberAnalyticsEvent.h"
#include "Quillmoor/Teams/LeaveTeamAnalyticsEvent.h"
#include "Quillmoor/Teams/OpenTeamsUIAnalyticsEvent.h"
#include "Quillmoor/Teams/PromoteTeamMemberAnalyticsEvent.h"
#include "Quillmoor/Teams/RequestJoinTeamAnalyticsEvent.h"
#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/TeamsEnergyWaveActivateAnalyticsEvent.h"
#include "Quillmoor/Teams/TeamsEnergyWaveCollectRewardCompletedAnalyticsEvent.h"
#include "Quillmoor/Teams/TeamsEnergyWaveCollectRewardRequestedAnalyticsEvent.h"
#include "Quillmoor/Teams/TeamsEnergyWaveContributeAnalyticsEvent.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"

namespace Tarnwick::Quillmoor::Teams {

// All five services are used later without a null test, so each must be given.
TeamsAnalyticsController::TeamsAnalyticsController(
    std::shared_ptr<Analytics::Google::IGoogleAnalyticsController> googleAnalyticsController_,
    std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory_,
    std::shared_ptr<Transaction::ITransactionController> transactionController_,
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController_,
    std::shared_ptr<Gameplay::PromptTutorial::ITutorialAnalyticsController> tutorialAnalyticsController_)
    : googleAnalyticsController(std::move(googleAnalyticsController_)),
      transactionEventFactory(std::move(transactionEventFactory_)),
      transactionController(std::move(transactionController_)),
      analyticsController(std::move(analyticsController_)),
      tutorialAnalyticsController(std::move(tutorialAnalyticsController_)) {}

void TeamsAnalyticsController::SetCurrentTeamUserProperty(
    const Tarnwick::Common::Option<std::shared_ptr<const Team>>& team) {
    // With a team this passes its group id. Without one Map gives an empty option and the call is
    // still made, so the loss of a team is reported too.
    googleAnalyticsController->SetUserProperty(
        GroupIdUserProperty,
        team.Map([](const std::shared_ptr<const Team>& current) { return current->GroupID(); }));
}

void TeamsAnalyticsController::SendCreateTeamTransactionEvent(int32_t coinAmount) {
    transactionController->ConfirmTransaction(
        transactionEventFactory->CreateCreateTeamTransaction(coinAmount));
}

// Takes gems where the creation takes coins; both are plain int32_t, so the compiler won't catch
// an amount in the wrong currency.
void TeamsAnalyticsController::SendChangeTeamNameTransactionEvent(int32_t gemAmount) {
    transactionController->ConfirmTransaction(
        transactionEventFactory->CreateChangeTeamNameTransaction(gemAmount));
}

void TeamsAnalyticsController::SendTeamsTeaserTutorialBegin() {
    tutorialAnalyticsController->SendTutorialStarted(TUTORIAL_ID_TEASER);
}

// This tutorial has a single step, so step 1 and the completion are reported together.
void TeamsAnalyticsController::SendTeamsTeaserTutorialEnd() {
    SendTutorialEnd(TUTORIAL_ID_TEASER, 1, "Closed teaser story popup");
}

void TeamsAnalyticsController::SendTeamsLaunchTutorialBegin() {
    tutorialAnalyticsController->SendTutorialStarted(TUTORIAL_ID_LAUNCH);
}

// Step 1 of two, sent on its own because the tutorial goes on: SendTeamsLaunchTutorialEnd()
// reports step 2 and the completion. The calls are due in the order begin, this one, end; if this
// one is left out, step 2 arrives without a step 1.
void TeamsAnalyticsController::SendTeamsLaunchTutorialCompletedIntroStoryPopup() {
    tutorialAnalyticsController->SendTutorialStepCompleted(TUTORIAL_ID_LAUNCH, 1, "Closed intro story popup");
}

void TeamsAnalyticsController::SendTeamsLaunchTutorialEnd() {
    SendTutorialEnd(TUTORIAL_ID_LAUNCH, 2, "Tapped teams button");
}

void TeamsAnalyticsController::SendTeamsIntroTutorialBegin() {
    tutorialAnalyticsController->SendTutorialStarted(TUTORIAL_ID_INTRO);
}

void TeamsAnalyticsController::SendTeamsIntroTutorialEnd() {
    SendTutorialEnd(TUTORIAL_ID_INTRO, 1, "Closed intro popup");
}

void TeamsAnalyticsController::SendTeamsSearchTutorialBegin() {
    tutorialAnalyticsController->SendTutorialStarted(TUTORIAL_ID_SEARCH);
}

void TeamsAnalyticsController::SendTeamsSearchTutorialEnd() {
    SendTutorialEnd(TUTORIAL_ID_SEARCH, 1, "Finished search explanation");
}

void TeamsAnalyticsController::SendTeamsCreateTutorialBegin() {
    tutorialAnalyticsController->SendTutorialStarted(TUTORIAL_ID_CREATE);
}

void TeamsAnalyticsController::SendTeamsCreateTutorialEnd() {
    SendTutorialEnd(TUTORIAL_ID_CREATE, 1, "Finished create explanation");
}

// Leaders and members have separate tutorial ids. Pass the same isLeader to the end call: a begin
// with true and an end with false would start teams_management_leader but complete
// teams_management_member.
void TeamsAnalyticsController::SendTeamsManagementTutorialBegin(bool isLeader) {
    tutorialAnalyticsController->SendTutorialStarted(isLeader ? TUTORIAL_ID_MANAGEMENT_LEADER
                                                              : TUTORIAL_ID_MANAGEMENT_MEMBER);
}

void TeamsAnalyticsController::SendTeamsManagementTutorialEnd(bool isLeader) {
    // For a leader this sends step 1 of teams_management_leader as "Finished management
    // explanation for leader", then the completion.
    SendTutorialEnd(isLeader ? TUTORIAL_ID_MANAGEMENT_LEADER : TUTORIAL_ID_MANAGEMENT_MEMBER, 1,
                    std::string("Finished management explanation for ") + (isLeader ? "leader" : "member"));
}

// The only event made without a team, so it can be sent when the player has none.
void TeamsAnalyticsController::SendOpenTeamsUI() {
    Send(std::make_shared<const OpenTeamsUIAnalyticsEvent>());
}

void TeamsAnalyticsController::SendCreateTeam(const Team& team) {
    Send(std::make_shared<const CreateTeamAnalyticsEvent>(team));
}

void TeamsAnalyticsController::SendEditTeam(const Team& team) {
    Send(std::make_shared<const EditTeamAnalyticsEvent>(team));
}

// The team's open flag isn't looked at here: the caller chooses between this and
// SendRequestJoinTeam().
void TeamsAnalyticsController::SendJoinTeam(const Team& team) {
    Send(std::make_shared<const JoinTeamAnalyticsEvent>(team));
}

void TeamsAnalyticsController::SendRequestJoinTeam(const Team& team) {
    Send(std::make_shared<const RequestJoinTeamAnalyticsEvent>(team));
}

void TeamsAnalyticsController::SendCancelJoinTeam(const Team& team) {
    Send(std::make_shared<const CancelJoinTeamAnalyticsEvent>(team));
}

void TeamsAnalyticsController::SendLeaveTeam(const Team& team) {
    Send(std::make_shared<const LeaveTeamAnalyticsEvent>(team));
}

// TeamsAnalyticsParameters::Of() later recognises this event by its concrete class to add the
// promoted user's id.
void TeamsAnalyticsController::SendPromoteMember(const Team& team, const std::string& promotedUserID) {
    Send(std::make_shared<const PromoteTeamMemberAnalyticsEvent>(team, promotedUserID));
}

void TeamsAnalyticsController::SendKickMember(const Team& team, const std::string& kickedUserID) {
    Send(std::make_shared<const KickTeamMemberAnalyticsEvent>(team, kickedUserID));
}

void TeamsAnalyticsController::SendDeleteTeam(const Team& team) {
    Send(std::make_shared<const DeleteTeamAnalyticsEvent>(team));
}

void TeamsAnalyticsController::SendEnergyWaveActivate(const Team& team,
                                                      const IReadOnlyTeamsEnergyWave& wave) {
    Send(std::make_shared<const TeamsEnergyWaveActivateAnalyticsEvent>(team, wave));
}

void TeamsAnalyticsController::SendEnergyWaveContribute(const Team& team,
                                                        const IReadOnlyTeamsEnergyWave& wave,
                                                        int32_t displayedReward) {
    Send(std::make_shared<const TeamsEnergyWaveContributeAnalyticsEvent>(team, wave, displayedReward));
}

// Takes the displayed amount, which is kept apart from the received one: the two have their own
// parameter keys, displayed_energy_reward and received_energy_reward, so they can be compared.
void TeamsAnalyticsController::SendEnergyWaveCollectRewardRequested(const Team& team,
                                                                    const IReadOnlyTeamsEnergyWave& wave,
                                                                    int32_t displayedReward) {
    Send(std::make_shared<const TeamsEnergyWaveCollectRewardRequestedAnalyticsEvent>(team, wave,
                                                                                     displayedReward));
}

// Needs the amount that was received, so it can be sent only once that is known.
void TeamsAnalyticsController::SendEnergyWaveCollectRewardCompleted(const Team& team,
                                                                    const IReadOnlyTeamsEnergyWave& wave,
                                                                    int32_t receivedReward) {
    Send(std::make_shared<const TeamsEnergyWaveCollectRewardCompletedAnalyticsEvent>(team, wave,
                                                                                     receivedReward));
}

// The template argument is spelled out so that every event is handled as ITeamsAnalyticsEvent, not
// as its own class. Extra details are then found by casting, as TeamsAnalyticsParameters::Of()
// does.
void TeamsAnalyticsController::Send(std::shared_ptr<const ITeamsAnalyticsEvent> analyticsEvent) {
    analyticsController->HandleSignal<ITeamsAnalyticsEvent>(std::move(analyticsEvent));
}

// stepIndex is the number of the last step: 1 for the one-step tutorials, 2 for the launch.
void TeamsAnalyticsController::SendTutorialEnd(const std::string& tutorialId, int32_t stepIndex,
                                               const std::string& step) {
    // The step goes first so that the tutorial isn't reported as complete while its last step is
    // still missing.
    tutorialAnalyticsController->SendTutorialStepCompleted(tutorialId, stepIndex, step);
    tutorialAnalyticsController->SendTutorialCompleted(tutorialId);
}

}  // namespace Tarnwick::Quillmoor::Teams
