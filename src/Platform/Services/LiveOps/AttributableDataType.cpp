/*
 * Maps each data type to the fixed text that names it in the log records.
 */
#include "Platform/Services/LiveOps/AttributableDataType.h"

namespace Platform::Services::LiveOps {

std::string_view AttributableDataTypeName(AttributableDataType type) {
    switch (type) {
        case AttributableDataType::BOOLEAN:
            return "BOOLEAN";
        case AttributableDataType::INTEGER:
            return "INTEGER";
        case AttributableDataType::FLOAT:
            return "FLOAT";
        case AttributableDataType::DATETIME:
            return "DATETIME";
        // Shares the return after the switch, which also answers for a value outside the
        // enumeration.
        case AttributableDataType::STRING:
            break;
    }
    return "STRING";
}

}  // namespace Platform::Services::LiveOps
