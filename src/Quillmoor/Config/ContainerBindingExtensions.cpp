/*
 * Logs the table key and exception text when BindConfig catches a failed read, after which the
 * binding yields no config.
 */
#include "Quillmoor/Config/ContainerBindingExtensions.h"

#include "Common/Logging/TWDebug.h"

namespace Tarnwick::Quillmoor::Config {

void ContainerBindingExtensions::LogUnreadable(const std::string& tableKey, const std::exception& error) {
    TWDebug::LogError("The configuration table " + tableKey +
                      " cannot be read and counts as absent: " + error.what());
}

}  // namespace Tarnwick::Quillmoor::Config
