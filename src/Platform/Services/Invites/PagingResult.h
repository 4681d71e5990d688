#pragma once

#include <string>
#include <vector>

namespace Platform::Services::Invites {

// One page of a query; an empty cursor means there is no further page.
template <class T>
struct PagingResult {
    std::vector<T> Entries;
    std::string NextCursor;
};

}  // namespace Platform::Services::Invites
