/*
 * Turns the bundled configuration file into Firebase options, falling back to default ones when
 * loading or parsing fails.
 */
#include "Quillmoor/Firebase/FirebaseAppUtility.h"

#include <exception>
#include <optional>
#include <string>

#include "Common/Logging/TWDebug.h"
#include "Platform/Services/Firebase/AppOptions.h"
#include "Quillmoor/Utilities/StreamingAssetsUtility.h"

namespace Tarnwick::Quillmoor {

using Platform::Services::Firebase::AppOptions;

AppOptions FirebaseAppUtility::GetAppOptions() {
    std::string text;
    try {
        text = Utilities::StreamingAssetsUtility::LoadTextFile(kConfigFileName);
    } catch (const std::exception& error) {
        // Only exceptions derived from std::exception end here; others reach the caller.
        TWDebug::LogException(error);
        return {};
    }
    const std::optional<AppOptions> options = AppOptions::LoadFromJsonConfig(text);
    // The file was read but its text gave no options, so no exception exists to log and the
    // message names the file itself.
    if (!options) {
        TWDebug::LogError(std::string("The streaming asset '") + kConfigFileName +
                          "' is not a Firebase configuration");
        return {};
    }
    return *options;
}

}  // namespace Tarnwick::Quillmoor
