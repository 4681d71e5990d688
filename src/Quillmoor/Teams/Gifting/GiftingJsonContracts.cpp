/*
 * Maps the gifting payloads and replies to their JSON member names, one contract per class. Scalar
 * fields are bound by name and member pointer, while the two keyed lists, helpers and requests, go
 * through a shared converter that keeps document order. A listing nests the two: each request
 * value is read by its own contract, which runs the converter again for its helpers. The strings
 * must match the server's names exactly, whatever the C++ members are called.
 */
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Json/ClassContract.h"
#include "Platform/Json/JsonConverter.h"
#include "Platform/Json/JsonReader.h"
#include "Platform/Json/JsonWriter.h"
#include "Quillmoor/Teams/Gifting/AskHelpRequestJson.h"
#include "Quillmoor/Teams/Gifting/GetRequestsResponseJson.h"
#include "Quillmoor/Teams/Gifting/GiveHelpRequestJson.h"
#include "Quillmoor/Teams/Gifting/HelpRequestHelperJson.h"
#include "Quillmoor/Teams/Gifting/HelpRequestResponseJson.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {
namespace {

namespace Json = Platform::Json;

// An object read as its members in document order: the server's order of helpers and requests means
// something (who helped first, who asked first).
struct OrderedMembersConverter {
    // Writes the pairs in vector order, the first as the name and the second through the converter
    // of its type, so a list that was read and written again keeps its order. Repeated names are
    // written as they stand.
    template <class V>
    void Write(Json::JsonWriter& writer, const std::vector<std::pair<std::string, V>>& members) const {
        writer.BeginObject();
        for (const auto& [name, value] : members) {
            writer.Key(name);
            Json::JsonConverter<V>::Write(writer, value);
        }
        writer.EndObject();
    }

    // Turns an object such as {"b": {...}, "a": {...}} into the pairs b, a, with no sorting and no
    // merging of repeated names. On false the vector may hold the members read before the failure,
    // so a caller must not take it for a whole list.
    template <class V>
    bool Read(Json::JsonReader& reader, std::vector<std::pair<std::string, V>>& members) const {
        // Entries left from an earlier read would otherwise stay in front of the new ones.
        members.clear();
        // A null counts as a successful read of an empty list, not as a failure.
        if (Json::SkipNull(reader)) {
            return true;
        }
        if (!reader.BeginObject()) {
            return false;
        }
        std::string_view key;
        while (reader.NextMember(key)) {
            // Copied before the value is read: the view owns no characters, and the pair needs a
            // string of its own.
            std::string name(key);
            V value{};
            if (!Json::JsonConverter<V>::Read(reader, value)) {
                return false;
            }
            members.emplace_back(std::move(name), std::move(value));
        }
        return true;
    }
};

}  // namespace

// As in the other contracts here, a function-local static is built once, on the first call, and
// the returned reference stays valid afterwards.
const Json::ClassContract<AskHelpRequestJson>& AskHelpRequestJson::JsonContract() {
    using J = AskHelpRequestJson;
    static const auto contract = Json::ClassContract<J>()
                                     .Field("item", &J::item)
                                     .Field("helpsRequired", &J::helpsRequired)
                                     .Field("decayDuration", &J::decayDuration);
    return contract;
}

const Json::ClassContract<GiveHelpRequestJson>& GiveHelpRequestJson::JsonContract() {
    using J = GiveHelpRequestJson;
    static const auto contract = Json::ClassContract<J>()
                                     .Field("userId", &J::userId)
                                     .Field("askHelpRequestTime", &J::askHelpRequestTime);
    return contract;
}

const Json::ClassContract<HelpRequestHelperJson>& HelpRequestHelperJson::JsonContract() {
    static const auto contract =
        Json::ClassContract<HelpRequestHelperJson>().Field("helpTime", &HelpRequestHelperJson::helpTime);
    return contract;
}

const Json::ClassContract<HelpRequestResponseJson>& HelpRequestResponseJson::JsonContract() {
    using J = HelpRequestResponseJson;
    // Five fields use the plain binding; helpers needs the converter because the JSON holds an
    // object keyed by user id, not an array.
    static const auto contract = Json::ClassContract<J>()
                                     .Field("item", &J::item)
                                     .Field("helpsRequired", &J::helpsRequired)
                                     .Field("decayDuration", &J::decayDuration)
                                     .Field("time", &J::time)
                                     .Field("decays", &J::decays)
                                     .FieldWith("helpers", &J::helpers, OrderedMembersConverter{});
    return contract;
}

const Json::ClassContract<GetRequestsResponseJson>& GetRequestsResponseJson::JsonContract() {
    static const auto contract = Json::ClassContract<GetRequestsResponseJson>().FieldWith(
        "helpRequests", &GetRequestsResponseJson::helpRequests, OrderedMembersConverter{});
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
