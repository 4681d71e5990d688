// The game-server stand-in over HTTP on loopback, facing what a hostile or slow client sends. Goals: a body
// of about 300 KB that inflates to 300 MiB is refused in under 2 s; while another client sends a 30 MB body
// slowly, get-server-state answers within 100 ms.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "Platform/Core/Gzip.h"
#include "server/GameServerCore.h"
#include "server/HttpServerBinding.h"

namespace {

using Quillmoor::Server::GameServerCore;
using Quillmoor::Server::HttpServerBinding;

constexpr const char* kKey = "BenchKey1234";

// A stand-in on a scratch folder, served on a free loopback port, with one logged-in player.
class Served {
public:
    Served() {
        std::random_device random;
        folder_ = std::filesystem::temp_directory_path() / ("quill-bench-server-" + std::to_string(random()));
        std::filesystem::create_directories(folder_ / "content" / "server");
        Quillmoor::Server::ServerSettings settings;
        settings.DataDirectory = folder_ / "data";
        settings.ContentDirectory = folder_ / "content";
        settings.ServerKey = kKey;
        core_ = GameServerCore::Open(settings).Value();
        binding_ = std::make_unique<HttpServerBinding>(core_);
        port_ = binding_->Bind("127.0.0.1", 0).Value();
        serving_ = std::thread([this] { binding_->Run(); });

        httplib::Client client = Client();
        client.set_basic_auth(kKey, "");
        const auto login =
            client.Post("/v2/account/authenticate/device", R"({"id":"bench-device-01"})", "application/json");
        token_ = nlohmann::json::parse(login->body)["token"];
    }
    Served(const Served&) = delete;
    Served& operator=(const Served&) = delete;
    ~Served() {
        binding_->Stop();
        serving_.join();
        binding_.reset();
        core_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    [[nodiscard]] httplib::Client Client() const {
        httplib::Client client("127.0.0.1", port_);
        client.set_read_timeout(60);
        client.set_write_timeout(60);
        return client;
    }
    [[nodiscard]] httplib::Headers Authorized() const { return {{"Authorization", "Bearer " + token_}}; }

private:
    std::filesystem::path folder_;
    std::shared_ptr<GameServerCore> core_;
    std::unique_ptr<HttpServerBinding> binding_;
    int port_ = 0;
    std::thread serving_;
    std::string token_;
};

void BM_GzipBombRefused(benchmark::State& state) {
    Served server;
    std::string bomb = Platform::GzipCompress(R"({"objects":[{"collection":"c","key":"k","value":")");
    const std::string mebibyte = Platform::GzipCompress(std::string(1024 * 1024, 'a'));
    for (int i = 0; i < 300; ++i) {
        bomb += mebibyte;
    }
    bomb += Platform::GzipCompress(R"("}]})");
    auto headers = server.Authorized();
    headers.emplace("Content-Encoding", "gzip");
    for (auto _ : state) {
        httplib::Client client = server.Client();
        const auto answer = client.Put("/v2/storage", headers, bomb, "application/json");
        if (!answer || answer->status != 413) {
            state.SkipWithError("the bomb was not refused with 413");
            break;
        }
    }
    state.counters["body_kb"] = double(bomb.size()) / 1024.0;
}
BENCHMARK(BM_GzipBombRefused)->Unit(benchmark::kMillisecond)->Iterations(5);

// One round trip of get-server-state while another connection trickles a 30 MB body in 1 MB pieces.
void BM_ServerStateWhileASlowBodyArrives(benchmark::State& state) {
    Served server;
    const std::string body = R"({"objects":[{"collection":"c","key":"k","value":")" +
                             std::string(30 * 1000 * 1000, 'a') + R"("}]})";
    std::atomic<bool> stop{false};
    std::thread slow([&] {
        while (!stop) {
            httplib::Client client = server.Client();
            (void)client.Put(
                "/v2/storage", server.Authorized(), body.size(),
                [&](size_t offset, size_t length, httplib::DataSink& sink) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    sink.write(body.data() + offset, std::min<size_t>(length, 1000 * 1000));
                    return !stop;
                },
                "application/json");
        }
    });
    httplib::Client client = server.Client();
    double slowest = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        const auto answer =
            client.Post("/v2/rpc/get-server-state", server.Authorized(), "\"\"", "application/json");
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        slowest = std::max(slowest, ms);
        if (!answer || answer->status != 200) {
            state.SkipWithError("get-server-state failed");
            break;
        }
    }
    stop = true;
    slow.join();
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_ServerStateWhileASlowBodyArrives)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
