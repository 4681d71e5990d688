#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialAnalyticsController.h"
#include "Quillmoor/ScriptedFlow/IScriptedFlowController.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowYarnIdentifier.h"
#include "Quillmoor/Teams/TeamsAnalyticsController.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/TransactionEventFactory.h"
#include "Support/RecordingAnalytics.h"
#include "Support/RecordingGoogleAnalyticsController.h"

// Doubles of the teams tutorials' neighbours that write one shared log, so a test reads the order of
// everything that happened: "flow TeamLaunch", "started teams_launch", ...
namespace Tarnwick::Quillmoor::Teams::Testing {

using Log = std::shared_ptr<std::vector<std::string>>;

// Scripted flows that run until the test ends or cancels them; each start logs "flow NODE" (or "flow ?" for
// another program than the teams one).
class LoggingScriptedFlows final : public ScriptedFlow::IScriptedFlowController {
public:
    explicit LoggingScriptedFlows(Log log) : log_(std::move(log)) {}

    Platform::Async::Task<> StartFlow(std::shared_ptr<const ScriptedFlow::IScriptedFlowIdentifier> identifier,
                                      Platform::Async::CancellationToken /*ct*/) override {
        const auto* yarn = dynamic_cast<const ScriptedFlow::ScriptedFlowYarnIdentifier*>(identifier.get());
        const bool teams = yarn != nullptr && yarn->ProgramPath == "Teams/Yarn/Teams";
        log_->push_back("flow " + (teams ? yarn->Node : std::string("?")));
        running_ = Platform::Async::TaskCompletionSource<>();
        started_ = true;
        return running_.GetTask();
    }
    [[nodiscard]] bool IsRunningFlow() const override {
        return started_ && !running_.GetTask().IsCompleted();
    }
    void RegisterVariablesProvider(std::shared_ptr<ScriptedFlow::IScriptedFlowVariablesProvider>) override {}

    void End() { running_.TrySetResult(); }
    void Cancel() { running_.TrySetCanceled(); }

private:
    Log log_;
    bool started_ = false;
    Platform::Async::TaskCompletionSource<> running_;
};

// The tutorial events as the teams analytics send them: "started ID", "step ID INDEX DESCRIPTION",
// "completed ID".
class LoggingTutorialAnalytics final : public Gameplay::PromptTutorial::ITutorialAnalyticsController {
public:
    explicit LoggingTutorialAnalytics(Log log) : log_(std::move(log)) {}

    void SendTutorialStarted(const std::string& tutorialId) override {
        log_->push_back("started " + tutorialId);
    }
    void SendTutorialStepCompleted(const std::string& tutorialId, int32_t stepIndex,
                                   const std::string& description) override {
        log_->push_back("step " + tutorialId + " " + std::to_string(stepIndex) + " " + description);
    }
    void SendTutorialCompleted(const std::string& tutorialId) override {
        log_->push_back("completed " + tutorialId);
    }

private:
    Log log_;
};

class IgnoredTransactions final : public Transaction::ITransactionController {
public:
    void ConfirmTransaction(std::shared_ptr<const Transaction::ITransactionEvent>) override {}
};

// The real teams analytics, their tutorial events into `log`.
inline std::shared_ptr<TeamsAnalyticsController> LoggingTeamsAnalytics(const Log& log) {
    return std::make_shared<TeamsAnalyticsController>(
        std::make_shared<Quillmoor::Testing::RecordingGoogleAnalyticsController>(),
        std::make_shared<Transaction::TransactionEventFactory>(), std::make_shared<IgnoredTransactions>(),
        std::make_shared<Quillmoor::Testing::RecordingAnalytics>(),
        std::make_shared<LoggingTutorialAnalytics>(log));
}

}  // namespace Tarnwick::Quillmoor::Teams::Testing
