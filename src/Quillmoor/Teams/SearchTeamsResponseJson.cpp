/*
 * Binds the replies of both team searches to their C++ fields. The contracts nest: a reply holds a
 * list of teams, and a team may hold an "open" object with its own contract. The recommended reply
 * reuses the plain reply's contract and adds the page size.
 */
#include "Quillmoor/Teams/SearchTeamsResponseJson.h"

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/Teams/SearchRecommendedTeamsResponseJson.h"

namespace Tarnwick::Quillmoor::Teams {

using TeamJson = SearchTeamsResponseJson::TeamJson;

const Platform::Json::ClassContract<TeamJson::Open>& TeamJson::Open::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<Open>().Field("value", &Open::value);
    return contract;
}

const Platform::Json::ClassContract<TeamJson>& TeamJson::JsonContract() {
    // The keys follow the server's naming, not the accessors': GroupId() reads "id", TeamId()
    // reads "name" and MemberCount() reads "edge_count".
    static const auto contract = Platform::Json::ClassContract<TeamJson>()
                                     .Field("id", &TeamJson::id)
                                     .Field("name", &TeamJson::name)
                                     .Field("metadata", &TeamJson::metadata)
                                     .Field("avatar_url", &TeamJson::avatar_url)
                                     .Field("open", &TeamJson::open)
                                     .Field("edge_count", &TeamJson::edge_count)
                                     .Field("max_count", &TeamJson::max_count);
    return contract;
}

const std::vector<TeamJson>& SearchTeamsResponseJson::Teams() const {
    // A static empty list gives the returned reference something that outlives the call.
    static const std::vector<TeamJson> none;
    // Both branches are const lvalues of one type, so the list is not copied. When teams are
    // present, the reference is valid only as long as this reply and its list.
    return teams ? *teams : none;
}

const Platform::Json::ClassContract<SearchTeamsResponseJson>& SearchTeamsResponseJson::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<SearchTeamsResponseJson>().Field(
        "teams", &SearchTeamsResponseJson::teams);
    return contract;
}

const Platform::Json::ClassContract<SearchRecommendedTeamsResponseJson>&
SearchRecommendedTeamsResponseJson::JsonContract() {
    // Inherit brings in the "teams" binding from the base, so a change to the base contract
    // applies here too.
    static const auto contract = Platform::Json::ClassContract<SearchRecommendedTeamsResponseJson>()
                                     .Field("limit", &SearchRecommendedTeamsResponseJson::limit)
                                     .Inherit(SearchTeamsResponseJson::JsonContract());
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Teams
