/*
 * Serves the PNG icons of one folder over HTTP on the loopback address, from a thread of its own.
 * Start binds the port and launches the thread, Resolve turns relative icon paths into URLs on
 * that port, and the destructor stops the server and joins the thread. IconName decides both which
 * requests IconFiles answers and which paths Resolve rewrites, so the two agree.
 */
#include "Platform/Services/Invites/InviteIconHost.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <string_view>
#include <thread>
#include <utility>

#include "Platform/Engine/Debug.h"
#include "server/HttpServerBinding.h"
#include "server/IRequestHandler.h"

namespace Platform::Services::Invites {
namespace {

constexpr std::string_view kPrefix = "/icons/";
constexpr std::string_view kSuffix = ".png";
constexpr std::size_t kMaxNameLength = 64;

// Letters, digits, '-' and '_' only: no separators, no dots, so the name stays inside the folder.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxNameLength &&
           std::all_of(name.begin(), name.end(), [](char c) {
               // The cast matters: std::isalnum is undefined for a negative char, as bytes above
               // 127 can be.
               return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
           });
}

// The icon's name from "/icons/NAME.png" (a query is ignored); none for any other target.
std::optional<std::string> IconName(std::string_view target) {
    // Without a '?' find gives npos, and substr keeps the whole target.
    target = target.substr(0, target.find('?'));
    if (!target.starts_with(kPrefix) || !target.ends_with(kSuffix)) {
        return std::nullopt;
    }
    // The subtraction cannot wrap: the prefix ends in '/', which the suffix lacks, so the two
    // never overlap. "/icons/mail.png" has 15 characters, less 7 and 4 leaves the 4 of "mail".
    const std::string_view name =
        target.substr(kPrefix.size(), target.size() - kPrefix.size() - kSuffix.size());
    if (!IsPlainName(name)) {
        return std::nullopt;
    }
    return std::string(name);
}

class IconFiles final : public Quillmoor::Server::IRequestHandler {
public:
    explicit IconFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    Quillmoor::Server::ResponseMessage Handle(const Quillmoor::Server::RequestMessage& request) override {
        Quillmoor::Server::ResponseMessage response;
        const auto name = request.Method == "GET" ? IconName(request.Target) : std::nullopt;
        if (!name) {
            response.Status = 404;
            response.Body = R"({"error":"Not found.","code":5})";
            return response;
        }
        // The path is built from the checked name, not from the raw target. The file is opened
        // anew for each request, so a replaced icon shows without a restart.
        std::ifstream file(folder_ / (*name + std::string(kSuffix)), std::ios::binary);
        if (!file) {
            response.Status = 404;
            response.Body = R"({"error":"No such icon.","code":5})";
            return response;
        }
        response.Body.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        response.ContentType = "image/png";
        return response;
    }

private:
    std::filesystem::path folder_;
};

}  // namespace

struct InviteIconHost::Impl {
    explicit Impl(std::filesystem::path folder) : binding(std::make_shared<IconFiles>(std::move(folder))) {}
    Quillmoor::Server::HttpServerBinding binding;
    int port = 0;
    std::thread serving;
};

std::unique_ptr<InviteIconHost> InviteIconHost::Start(std::filesystem::path folder) {
    auto impl = std::make_unique<Impl>(std::move(folder));
    // Port 0 lets the system pick a free one; the bound value is the real port that BaseUrl needs.
    auto bound = impl->binding.Bind("127.0.0.1", 0);
    if (!bound) {
        Engine::Debug::LogError("The invite channel icons cannot be served: " + bound.Error());
        return nullptr;
    }
    impl->port = bound.Value();
    // The thread holds a plain pointer to the binding. It stays valid because moving the
    // unique_ptr leaves Impl where it is on the heap, and the destructor joins before Impl is
    // freed.
    impl->serving = std::thread([binding = &impl->binding] { binding->Run(); });
    return std::unique_ptr<InviteIconHost>(new InviteIconHost(std::move(impl)));
}

InviteIconHost::InviteIconHost(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

InviteIconHost::~InviteIconHost() {
    // Stop comes first, since join waits until Run returns.
    impl_->binding.Stop();
    if (impl_->serving.joinable()) {
        impl_->serving.join();
    }
}

std::string InviteIconHost::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port);
}

std::string InviteIconHost::Resolve(const std::string& iconUrl) const {
    // The slash makes "icons/mail.png" look like a request target. Anything IconName refuses, such
    // as a full URL, is returned unchanged.
    if (!IconName("/" + iconUrl)) {
        return iconUrl;
    }
    return BaseUrl() + "/" + iconUrl;
}

}  // namespace Platform::Services::Invites
