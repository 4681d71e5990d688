#include "server/RequestMessage.h"

#include "server/TextRules.h"

namespace Quillmoor::Server {

void RequestMessage::SetHeader(std::string_view name, std::string value) {
    Headers[TextRules::Lower(name)] = std::move(value);
}

std::string_view RequestMessage::Header(std::string_view name) const {
    const auto found = Headers.find(TextRules::Lower(name));
    return found == Headers.end() ? std::string_view() : std::string_view(found->second);
}

}  // namespace Quillmoor::Server
