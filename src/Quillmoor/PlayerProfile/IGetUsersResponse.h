#pragma once

#include <memory>
#include <vector>

namespace Tarnwick::Quillmoor::PlayerProfile {

class IUser;

// The answer of a user lookup, in the server's order.
class IGetUsersResponse {
public:
    virtual ~IGetUsersResponse() = default;

    [[nodiscard]] virtual const std::vector<std::shared_ptr<const IUser>>& Users() const = 0;

protected:
    IGetUsersResponse() = default;
    IGetUsersResponse(const IGetUsersResponse&) = default;
    IGetUsersResponse& operator=(const IGetUsersResponse&) = default;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
