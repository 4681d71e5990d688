/*
 * Launch and later links take one path: the link is stored in the model, read back, cut at its
 * question mark, matched to a processor by exact address and parsed. Parsing never throws on
 * malformed pieces but collects notes, while a processor refuses by throwing; both end up in a
 * single warning. Initialize starts listening and Dispose stops it.
 */
#include "Quillmoor/DeepLinking/DeepLinkingController.h"

#include <exception>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Quillmoor/DeepLinking/DeepLinkingModel.h"
#include "Quillmoor/DeepLinking/IDeepLinkProcessor.h"

namespace Tarnwick::Quillmoor::DeepLinking {

DeepLinkingController::DeepLinkingController(std::shared_ptr<DeepLinkingModel> model,
                                             std::vector<std::shared_ptr<IDeepLinkProcessor>> processors)
    : model_(std::move(model)), processors_(std::move(processors)) {}

void DeepLinkingController::Initialize() {
    const std::string launchLink = Platform::Engine::Application::AbsoluteURL();
    if (!launchLink.empty()) {
        model_->SetActiveLink(launchLink);
        ProcessActiveDeepLink();
    }
    // Subscribed after the launch link is handled. The callback captures this, so Dispose must run
    // before the controller is destroyed.
    activated_ = Platform::Engine::ApplicationEvents::DeepLinkActivated().Subscribe(
        [this](const std::string& link) { HandleDeepLinkActivated(link); });
}

void DeepLinkingController::Dispose() {
    activated_.Dispose();
}

void DeepLinkingController::HandleDeepLinkActivated(const std::string& link) {
    model_->SetActiveLink(link);
    ProcessActiveDeepLink();
}

void DeepLinkingController::ProcessActiveDeepLink() {
    // A copy, so the text used in the warnings stays the same even if the model gets another link
    // during processing. With no link set it is empty.
    const std::string link = model_->ActiveLink().GetOrElse({});
    const auto question = link.find('?');
    const std::string url = link.substr(0, question);
    std::string argsText;
    if (question != std::string::npos) {
        // Arguments end at a second question mark: "x?a=1?b=2" gives the address "x" and the
        // arguments "a=1".
        const auto second = link.find('?', question + 1);
        argsText = link.substr(question + 1,
                               second == std::string::npos ? std::string::npos : second - question - 1);
    }
    std::shared_ptr<IDeepLinkProcessor> processor;
    for (const auto& candidate : processors_) {
        // The comparison is exact, including case and any trailing slash; when two processors
        // share an address, the first in the list wins.
        if (candidate && candidate->URL() == url) {
            processor = candidate;
            break;
        }
    }
    if (!processor) {
        return;
    }
    ParsedArgs parsed = ParseLinkArgs(argsText);
    std::string problem;
    try {
        processor->Process(parsed.args);
    } catch (const std::exception& e) {
        problem = e.what();
    }
    // One warning for the link, whatever went wrong with it.
    if (!problem.empty()) {
        TWDebug::LogWarning("The link '" + link + "' is ignored: " + problem +
                            (parsed.problems.empty() ? "" : " (" + parsed.problems + ")"));
    } else if (!parsed.problems.empty()) {
        TWDebug::LogWarning("The link '" + link + "' was read in part: " + parsed.problems);
    }
}

DeepLinkingController::ParsedArgs DeepLinkingController::ParseLinkArgs(std::string_view argsString) {
    ParsedArgs parsed;
    const auto note = [&](const std::string& what) {
        parsed.problems += (parsed.problems.empty() ? "" : "; ") + what;
    };
    size_t start = 0;
    // The "<=" lets a trailing "&" yield one last empty piece, which is noted as having no value;
    // empty text yields no pieces at all.
    while (!argsString.empty() && start <= argsString.size()) {
        const size_t end = std::min(argsString.find('&', start), argsString.size());
        const std::string_view piece = argsString.substr(start, end - start);
        start = end + 1;
        const size_t equals = piece.find('=');
        if (equals == std::string_view::npos) {
            note("'" + std::string(piece) + "' has no value");
            continue;
        }
        const std::string name(piece.substr(0, equals));
        std::string_view value = piece.substr(equals + 1);
        value = value.substr(0, value.find('='));
        // emplace leaves an existing entry alone: "a=1&b&a=2" returns a=1 with two notes, one for
        // "b" and one for the repeated "a".
        if (!parsed.args.emplace(name, std::string(value)).second) {
            note("'" + name + "' is given again; the first value is kept");
        }
    }
    return parsed;
}

}  // namespace Tarnwick::Quillmoor::DeepLinking
