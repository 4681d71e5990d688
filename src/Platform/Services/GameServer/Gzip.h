#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Services::GameServer {

std::string GzipCompress(std::string_view data);
// None when the data is not gzip or would inflate beyond `maxSize`.
std::optional<std::string> GzipDecompress(std::string_view data, size_t maxSize = 64 * 1024 * 1024);

}  // namespace Platform::Services::GameServer
