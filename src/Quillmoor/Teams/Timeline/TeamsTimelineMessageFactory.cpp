/*
 * Routes each service message to the factory registered for its key. Register and Unregister
 * maintain a map of weak pointers, and Create locks the matching entry, delegates to it and logs
 * when no message results.
 */
#include "Quillmoor/Teams/Timeline/TeamsTimelineMessageFactory.h"

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/Teams/TeamsServiceTimelineMessage.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineMessageConcreteFactory.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

void TeamsTimelineMessageFactory::Register(
    const std::shared_ptr<const ITeamsTimelineMessageConcreteFactory>& factory) {
    const std::string key = factory->MessageKey();
    const auto held = concreteFactories_.find(key);
    // The first live factory keeps the key. An entry whose factory has been destroyed does not
    // block a newcomer and is overwritten below.
    if (held != concreteFactories_.end() && !held->second.expired()) {
        TWDebug::LogError("A second timeline message factory for message key " + key + " was refused");
        return;
    }
    concreteFactories_[key] = factory;
}

void TeamsTimelineMessageFactory::Unregister(
    const std::shared_ptr<const ITeamsTimelineMessageConcreteFactory>& factory) {
    const auto held = concreteFactories_.find(factory->MessageKey());
    // The identity check matters when a refused duplicate is disposed: its key matches, but the
    // entry belongs to the first factory and must stay.
    if (held != concreteFactories_.end() && held->second.lock() == factory) {
        concreteFactories_.erase(held);
    }
}

TimelineMessageOption TeamsTimelineMessageFactory::Create(
    const TeamsServiceTimelineMessage& serviceMessage) const {
    const std::string& key = serviceMessage.messageKey;
    const auto held = concreteFactories_.find(key);
    // The locked pointer keeps the factory alive until Create returns; an expired entry is treated
    // like an unknown key.
    const auto factory = held != concreteFactories_.end() ? held->second.lock() : nullptr;
    if (!factory) {
        TWDebug::LogWarning("Couldn't resolve concrete factory for message key: " + key);
        return {};
    }
    TimelineMessageOption message = factory->Create(serviceMessage);
    if (!message.HasValue()) {
        TWDebug::LogWarning("Failed to create a timeline message for message key: " + key);
    }
    return message;
}

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
