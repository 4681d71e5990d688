#include "Quillmoor/PlayerResources/OutOfEnergyPopup.h"

#include "Common/Logging/TWDebug.h"

namespace Tarnwick::Quillmoor::PlayerResources {

Platform::Async::Task<> OutOfEnergyPopup::Present(std::any /*payload*/) {
    TWDebug::LogWarning("OutOfEnergyPopup is not built yet");
    return Platform::Async::Task<>::CompletedTask();
}

}  // namespace Tarnwick::Quillmoor::PlayerResources
