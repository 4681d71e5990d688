#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>

// Reading the server's answers: members are looked up in lowerCamelCase and then in snake_case, and numbers
// may arrive as text (as 64-bit values do in the API's JSON).
namespace Platform::Services::GameServer::Detail {

std::string SnakeCase(std::string_view camel);
const nlohmann::json* Field(const nlohmann::json& object, std::string_view camel);
std::string Text(const nlohmann::json& object, std::string_view camel);
int64_t Integer(const nlohmann::json& object, std::string_view camel, int64_t fallback = 0);
bool Boolean(const nlohmann::json& object, std::string_view camel, bool fallback = false);
std::map<std::string, std::string> TextMap(const nlohmann::json& object, std::string_view camel);

std::string PercentEncode(std::string_view text);

}  // namespace Platform::Services::GameServer::Detail
