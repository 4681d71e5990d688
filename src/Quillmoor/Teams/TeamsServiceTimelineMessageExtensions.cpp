/*
 * Looks up a named argument of a feed event.
 */
#include "Quillmoor/Teams/TeamsServiceTimelineMessageExtensions.h"

namespace Tarnwick::Quillmoor::Teams {

using Tarnwick::Common::Option;

Option<std::string> TeamsServiceTimelineMessageExtensions::TryGetArgument(
    const TeamsServiceTimelineMessage& serviceMessage, const std::string& argKey) {
    if (!serviceMessage.args) {
        return {};
    }
    const auto found = serviceMessage.args->find(argKey);
    // The end test has to come first, since an end iterator must not be dereferenced. An empty
    // text is a value and is returned.
    if (found == serviceMessage.args->end() || !found->second) {
        return {};
    }
    return *found->second;
}

}  // namespace Tarnwick::Quillmoor::Teams
