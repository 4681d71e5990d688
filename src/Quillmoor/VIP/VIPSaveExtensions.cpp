/*
 * Decides from a save and the current time whether the pass is running; a missing save or expiry
 * means it isn't.
 */
#include "Quillmoor/VIP/VIPSaveExtensions.h"

#include "Quillmoor/GameSave/IReadOnlyVIPSave.h"
#include "Quillmoor/Time/ITimeProvider.h"

namespace Tarnwick::Quillmoor::VIP {

bool VIPSaveExtensions::IsVIPPassActive(
    const Tarnwick::Common::Option<std::shared_ptr<const IReadOnlyVIPSave>>& save,
    const Time::ITimeProvider& timeProvider) {
    const std::shared_ptr<const IReadOnlyVIPSave> present = save.GetOrElse(nullptr);
    return present && IsVIPPassActive(*present, timeProvider);
}

bool VIPSaveExtensions::IsVIPPassActive(const IReadOnlyVIPSave& save,
                                        const Time::ITimeProvider& timeProvider) {
    const Platform::DateTime now = timeProvider.CurrentUtc();
    // The end is exclusive: with an expiry of 12:00:00 the pass is active at 11:59:59 and over at
    // 12:00:00.
    return save.ExpiryTime().Exists([&now](const Platform::DateTime& expiry) { return now < expiry; });
}

}  // namespace Tarnwick::Quillmoor::VIP
