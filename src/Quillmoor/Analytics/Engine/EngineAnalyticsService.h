/*
 * Declares the service that reports game events to the engine's analytics. The typed methods fix
 * the event name and value keys, so callers supply only the values; SendEvent leaves both to the
 * caller. All methods are const and the class has no data members, so the calls need no particular
 * order.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Platform/Services/Analytics/EngineAnalytics.h"

namespace Tarnwick::Quillmoor::Transaction {
class ITransactionEvent;
}

namespace Tarnwick::Quillmoor::Analytics::Engine {

// The engine maker's analytics service: one custom event per game event, values in the order given.
class EngineAnalyticsService {
public:
    void SendBoardAreaUnlockableEvent(int32_t level) const;
    void SendBoardAreaUnlockedEvent(int32_t level) const;
    void SendPlayerLevelUpEvent(int32_t level) const;
    // Pass the task name in the letter case it should be reported in; it is not altered.
    void SendTaskStartedEvent(const std::string& taskName, int32_t level) const;
    void SendTaskCompletedEvent(const std::string& taskName, int32_t level) const;
    void SendTaskVisualProgressionTappedEvent(const std::string& taskName, int32_t level) const;
    void HandleTimeTaskDeliveryStartedEvent(const std::string& taskName, int32_t level) const;
    void SendTutorialStartedEvent(const std::string& tutorialId) const;
    void SendTutorialStepCompletedEvent(const std::string& tutorialId, int32_t stepIndex,
                                        const std::string& description) const;
    void SendTutorialCompletedEvent(const std::string& tutorialId) const;
    void SendCutsceneStartedEvent(const std::string& cutsceneId) const;
    // The id, name and path are all strings, so the compiler will not notice if two are swapped.
    void SendCutsceneStepCompletedEvent(const std::string& cutsceneId, int32_t stepIndex,
                                        const std::string& stepName, const std::string& path) const;
    void SendCutsceneCompletedEvent(const std::string& cutsceneId) const;
    // Reads the event during the call and keeps no reference to it.
    void HandleTransactionEvent(const Transaction::ITransactionEvent& transactionEvent) const;
    // Any event with any values.
    void SendEvent(const std::string& eventName,
                   const Platform::Services::Analytics::EngineAnalytics::Values& values) const;
};

}  // namespace Tarnwick::Quillmoor::Analytics::Engine
