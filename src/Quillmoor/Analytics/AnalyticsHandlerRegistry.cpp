#include "Quillmoor/Analytics/AnalyticsHandlerRegistry.h"

#include <unordered_map>
#include <utility>

namespace Tarnwick::Quillmoor::Analytics {

namespace {
// Filled by the installers on the main thread; an interface's step depends on the interface alone.
std::unordered_map<std::type_index, AnalyticsHandlerRegistry::Dispatch>& Steps() {
    static std::unordered_map<std::type_index, AnalyticsHandlerRegistry::Dispatch> steps;
    return steps;
}
}  // namespace

const AnalyticsHandlerRegistry::Dispatch* AnalyticsHandlerRegistry::Find(std::type_index eventType) {
    const auto found = Steps().find(eventType);
    return found == Steps().end() ? nullptr : &found->second;
}

void AnalyticsHandlerRegistry::Add(std::type_index eventType, Dispatch dispatch) {
    Steps().try_emplace(eventType, std::move(dispatch));
}

}  // namespace Tarnwick::Quillmoor::Analytics
