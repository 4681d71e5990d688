#pragma once

#include <map>
#include <string>
#include <vector>

#include "Platform/Services/GameServer/ApiUser.h"

namespace Platform::Services::GameServer {

struct ApiAccountDevice {
    std::string Id;
    std::map<std::string, std::string> Vars;
};

// The caller's own account.
struct ApiAccount {
    ApiUser User;
    std::string Wallet;
    std::string Email;
    std::vector<ApiAccountDevice> Devices;
    std::string CustomId;
    std::string VerifyTime;
    std::string DisableTime;
};
using IApiAccount = ApiAccount;

}  // namespace Platform::Services::GameServer
