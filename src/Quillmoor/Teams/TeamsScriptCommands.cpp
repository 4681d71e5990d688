#include "Quillmoor/Teams/TeamsScriptCommands.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <utility>

#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Platform/Engine/Debug.h"
#include "Quillmoor/Teams/ITeamsService.h"
#include "Quillmoor/Teams/TeamMemberStateHelper.h"
#include "Quillmoor/Teams/TeamsMembershipStatusExtensions.h"

namespace Tarnwick::Quillmoor::Teams {
namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Automation::ScriptFailure;
using Tarnwick::Common::Option;

template <class TError>
void Report(const char* command, const Option<TError>& error) {
    Platform::Engine::Debug::Log(
        std::string(command) + ": " +
        error.Match([](const TError& e) { return e.Message; }, [] { return std::string("ok"); }));
}

Task<> CreateTeam(std::shared_ptr<ITeamsService> service, TeamsInformation information,
                  CancellationToken ct) {
    Report(TeamsScriptCommands::CreateCommandName, co_await service->CreateTeam(std::move(information), ct));
}

Task<> JoinTeam(std::shared_ptr<ITeamsService> service, std::string name, CancellationToken ct) {
    auto [found, error] = co_await service->SearchTeamsWithSearchParameters(
        TeamsSearchParameters(name, true, true, TeamsTagList()), ct);
    if (error.HasValue()) {
        Report(TeamsScriptCommands::JoinCommandName, error);
        co_return;
    }
    std::shared_ptr<Team> team;
    for (const auto& teams : found) {
        for (const auto& candidate : teams) {
            if (!team && candidate->Name() == name) {
                team = candidate;
            }
        }
    }
    if (!team) {
        Platform::Engine::Debug::Log(std::string(TeamsScriptCommands::JoinCommandName) +
                                     ": no team is named " + name);
        co_return;
    }
    Report(TeamsScriptCommands::JoinCommandName, co_await service->JoinTeam(team, ct));
}

Task<> AcceptJoinRequests(std::shared_ptr<ITeamsService> service, CancellationToken ct) {
    auto [current, error] = co_await service->GetCurrentTeam(ct);
    const std::shared_ptr<Team> team = current.GetOrElse(nullptr);
    if (!team) {
        Platform::Engine::Debug::Log(std::string(TeamsScriptCommands::AcceptCommandName) + ": " +
                                     error.Match([](const TeamServiceError& e) { return e.Message; },
                                                 [] { return std::string("no team"); }));
        co_return;
    }
    auto [members, membersError] = co_await service->GetTeamMembers(team, ct);
    if (membersError.HasValue()) {
        Report(TeamsScriptCommands::AcceptCommandName, membersError);
        co_return;
    }
    for (const auto& member : members) {
        if (member.State() == TeamMemberState::JoinRequested) {
            auto accepted = co_await service->AddMemberToTeam(team, std::make_shared<TeamMember>(member), ct);
            if (accepted.HasValue()) {
                Report(TeamsScriptCommands::AcceptCommandName, accepted);
                co_return;
            }
        }
    }
    Report(TeamsScriptCommands::AcceptCommandName, Option<TeamServiceError>());
}

Task<std::string> DumpTeam(std::shared_ptr<ITeamsService> service, CancellationToken ct) {
    nlohmann::ordered_json dump = {{"team", nullptr},
                                   {"members", nlohmann::ordered_json::array()},
                                   {"timeline", nlohmann::ordered_json::array()}};
    auto [current, error] = co_await service->GetCurrentTeam(ct);
    for (const auto& failure : error) {
        dump["error"] = failure.Message;
    }
    const std::shared_ptr<Team> team = current.GetOrElse(nullptr);
    if (team) {
        dump["team"] = {
            {"GroupID", team->GroupID()},
            {"TeamID", team->TeamID()},
            {"Name", team->Name()},
            {"IsOpen", team->IsOpen()},
            {"MinLevel", team->MinLevel()},
            {"MemberCount", team->MemberCount()},
            {"MaxMemberCount", team->MaxMemberCount()},
            {"MembershipStatus", TeamsMembershipStatusExtensions::ToString(team->MembershipStatus())}};
        auto [members, membersError] = co_await service->GetTeamMembers(team, ct);
        for (const auto& member : members) {
            dump["members"].push_back(
                {{"UserID", member.UserID()}, {"State", TeamMemberStateHelper::ToString(member.State())}});
        }
        auto [timeline, timelineError] = co_await service->GetTimelineMessages(ct);
        for (const auto& result : timeline) {
            for (const auto& message : result.Messages()) {
                dump["timeline"].push_back(message.messageKey);
            }
        }
    }
    co_return dump.dump(2);
}

int32_t ReadMinLevel(const std::string& text) {
    int32_t level = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
    if (ec != std::errc() || end != text.data() + text.size() || level < 0) {
        throw ScriptFailure::Error(std::string(TeamsScriptCommands::CreateCommandName) +
                                   ": the minimum level must be a whole number of 0 or more, not '" + text +
                                   "'");
    }
    return level;
}

}  // namespace

TeamsScriptCommands::TeamsScriptCommands(Platform::Di::Lazy<ITeamsService> teamsService)
    : teamsService_(std::move(teamsService)) {}

TeamsScriptCommands::~TeamsScriptCommands() {
    Dispose();
}

void TeamsScriptCommands::Initialize() {
    auto& registry = Platform::Automation::CommandRegistry::Global();
    const CancellationToken token = lifetime_.Token();
    registry.Register(
        CreateCommandName, std::string(CreateCommandName) + " NAME open|closed [MINLEVEL]", 2, 3,
        [service = teamsService_, token](Platform::Automation::ScriptContext& /*context*/,
                                         const Platform::Automation::ScriptLine& line) {
            const std::string& type = line.args[1];
            if (type != "open" && type != "closed") {
                throw ScriptFailure::Error(std::string(CreateCommandName) +
                                           ": the team is open or closed, not '" + type + "'");
            }
            const int32_t minLevel = line.args.size() > 2 ? ReadMinLevel(line.args[2]) : 0;
            return CreateTeam(
                service.Value(),
                TeamsInformation(line.args[0], type == "open", minLevel, std::string(), TeamsTagList()),
                token);
        });
    registry.Register(JoinCommandName, std::string(JoinCommandName) + " NAME", 1, 1,
                      [service = teamsService_, token](Platform::Automation::ScriptContext& /*context*/,
                                                       const Platform::Automation::ScriptLine& line) {
                          return JoinTeam(service.Value(), line.args[0], token);
                      });
    registry.Register(AcceptCommandName, AcceptCommandName, 0, 0,
                      [service = teamsService_, token](Platform::Automation::ScriptContext& /*context*/,
                                                       const Platform::Automation::ScriptLine& /*line*/) {
                          return AcceptJoinRequests(service.Value(), token);
                      });
    dumpCommand_ = registry.RegisterAsyncDump(
        DumpCommandName, [service = teamsService_, token] { return DumpTeam(service.Value(), token); });
    registered_ = true;
}

void TeamsScriptCommands::Dispose() {
    lifetime_.Cancel();
    if (std::exchange(registered_, false)) {
        auto& registry = Platform::Automation::CommandRegistry::Global();
        registry.Unregister(CreateCommandName);
        registry.Unregister(JoinCommandName);
        registry.Unregister(AcceptCommandName);
        dumpCommand_ = Platform::Subscription();
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
