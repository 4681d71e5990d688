#include "Platform/Services/SocialNetwork/SocialAccount.h"

#include <nlohmann/json.hpp>

namespace Platform::Services::SocialNetwork {
namespace {

std::string TextMember(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::vector<SocialAccount> SocialAccount::ReadList(std::string_view json, std::string& error) {
    const auto document = nlohmann::json::parse(json, nullptr, false);
    const auto list = document.is_object() ? document.find("accounts") : document.end();
    if (!document.is_object() || list == document.end() || !list->is_array()) {
        error = "no \"accounts\" list";
        return {};
    }
    std::vector<SocialAccount> accounts;
    for (const auto& entry : *list) {
        if (!entry.is_object()) {
            continue;
        }
        SocialAccount account{
            TextMember(entry, "id"), TextMember(entry, "name"), TextMember(entry, "picture"), {}};
        if (account.id.empty()) {
            continue;
        }
        if (const auto friends = entry.find("friends"); friends != entry.end() && friends->is_array()) {
            for (const auto& id : *friends) {
                if (id.is_string()) {
                    account.friends.push_back(id.get<std::string>());
                }
            }
        }
        accounts.push_back(std::move(account));
    }
    return accounts;
}

}  // namespace Platform::Services::SocialNetwork
