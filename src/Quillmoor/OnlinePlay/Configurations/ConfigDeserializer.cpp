/*
 * Sends the deserializer's two kinds of report to the log: empty content as a warning, a bad row
 * as an error.
 */
#include "Quillmoor/OnlinePlay/Configurations/ConfigDeserializer.h"

#include "Common/Logging/TWDebug.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

void ConfigDeserializer::ReportEmptyContent() {
    TWDebug::LogWarning("Tried to deserialize config content with empty content");
}

void ConfigDeserializer::ReportBadRow(const std::string& message) {
    TWDebug::LogError(message);
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
