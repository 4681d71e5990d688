#include "server/RequestMessage.h"

#include <algorithm>
#include <cctype>

namespace Quillmoor::Server {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

}  // namespace

void RequestMessage::SetHeader(std::string_view name, std::string value) {
    Headers[Lower(name)] = std::move(value);
}

std::string_view RequestMessage::Header(std::string_view name) const {
    const auto found = Headers.find(Lower(name));
    return found == Headers.end() ? std::string_view() : std::string_view(found->second);
}

}  // namespace Quillmoor::Server
