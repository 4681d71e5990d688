/*
 * Keeps the wanted hash as a std::optional for the JSON contract and converts it to and from the
 * game's Option type in the accessors.
 */
#include "Quillmoor/OnlinePlay/GetConfigPayload.h"

#include "Common/Option/OptionExtensions.h"
#include "Platform/Json/JsonSerializer.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

GetConfigPayload::GetConfigPayload(Tarnwick::Common::Option<std::string> value) {
    SetHash(std::move(value));
}

Tarnwick::Common::Option<std::string> GetConfigPayload::Hash() const {
    return Tarnwick::Common::ToOption(hash);
}

void GetConfigPayload::SetHash(Tarnwick::Common::Option<std::string> value) {
    // Both branches give the same std::optional type; none becomes an empty optional, which
    // ToString writes as null.
    hash = value.Match([](const std::string& text) { return std::optional<std::string>(text); },
                       [] { return std::optional<std::string>(); });
}

std::string GetConfigPayload::ToString() const {
    return Platform::Json::ToJson(*this);
}

const Platform::Json::ClassContract<GetConfigPayload>& GetConfigPayload::JsonContract() {
    // The hash member is private, so its pointer has to be taken inside the class.
    static const auto contract =
        Platform::Json::ClassContract<GetConfigPayload>().Field("hash", &GetConfigPayload::hash);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
