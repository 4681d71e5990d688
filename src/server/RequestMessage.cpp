/*
 * Stores and finds headers under lower-cased names, so lookups ignore case, and decides whether a
 * content type counts as JSON.
 */
#include "server/RequestMessage.h"

#include "server/TextRules.h"

namespace Quillmoor::Server {

void RequestMessage::SetHeader(std::string_view name, std::string value) {
    // Setting a name again, in any case, replaces the earlier value.
    Headers[TextRules::Lower(name)] = std::move(value);
}

std::string_view RequestMessage::Header(std::string_view name) const {
    const auto found = Headers.find(TextRules::Lower(name));
    // The view points into the map, so it must not outlive the message or a change to that header.
    // An absent header looks the same as an empty one.
    return found == Headers.end() ? std::string_view() : std::string_view(found->second);
}

bool IsJsonContentType(std::string_view contentType) {
    // Parameters after the semicolon are cut off: "Application/JSON; charset=utf-8" becomes
    // "application/json".
    const std::string type = TextRules::Lower(contentType.substr(0, contentType.find(';')));
    const size_t begin = type.find_first_not_of(" \t");
    if (begin == std::string::npos) {
        return true;
    }
    const size_t end = type.find_last_not_of(" \t");
    return std::string_view(type).substr(begin, end - begin + 1) == "application/json";
}

}  // namespace Quillmoor::Server
