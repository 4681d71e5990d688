#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Services::SocialNetwork {

// One account of the local social network.
struct SocialAccount {
    std::string id;
    std::string name;
    // The sprite key of the profile picture.
    std::string picture;
    std::vector<std::string> friends;

    // The "accounts" list of an accounts document; entries without an id are left out. Empty with `error`
    // set when the document is no such list.
    static std::vector<SocialAccount> ReadList(std::string_view json, std::string& error);
};

}  // namespace Platform::Services::SocialNetwork
