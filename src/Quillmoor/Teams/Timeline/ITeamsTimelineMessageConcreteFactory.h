/*
 * Adds a key to the message factory interface, so that a registry can tell which factory answers
 * for which key.
 */
#pragma once

#include <string>

#include "Quillmoor/Teams/Timeline/ITeamsTimelineMessageFactory.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// The factory of one message key.
class ITeamsTimelineMessageConcreteFactory : public ITeamsTimelineMessageFactory {
public:
    // Has to differ between registered factories, as a second one for the same key is refused.
    [[nodiscard]] virtual std::string MessageKey() const = 0;

protected:
    ITeamsTimelineMessageConcreteFactory() = default;
    ITeamsTimelineMessageConcreteFactory(const ITeamsTimelineMessageConcreteFactory&) = default;
    ITeamsTimelineMessageConcreteFactory& operator=(const ITeamsTimelineMessageConcreteFactory&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
