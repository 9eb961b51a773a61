// pimo-content-server: a local static content server, for tests and for
// trying content updates by hand.
//
//     pimo-content-server --port N --root DIR
//
// It serves the files below DIR on 127.0.0.1:N only (GET and HEAD), as the
// game asks for them: DIR/android/android (the manifest bundle),
// DIR/android/<bundle> and DIR/android/ruvivedmanifest. The build packs the
// shipped content into such a folder, content/ of the build folder, so
//
//     pimo-content-server --port 8090 --root build/content
//     pimo --content http://127.0.0.1:8090/ --data-dir DIR
//
// downloads it. It prints one line per request: method, path and status. It
// runs until interrupted (Ctrl-C or SIGTERM).
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/text/NumberParse.hpp"
#include "support/StandInContentServer.hpp"

namespace {

std::atomic<bool> g_stop{false};

void OnSignal(int) { g_stop = true; }

int Usage(std::string_view problem) {
    std::cerr << "pimo-content-server: " << problem << "\n"
              << "usage: pimo-content-server --port N --root DIR\n";
    return 2;
}

// A port from 1 to 65535.
std::optional<int> PortOf(std::string_view text) {
    const std::optional<uint32_t> value = pimo::platform::NumberParse::ToCount(text, 65535);
    return value && *value >= 1 ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<int> port;
    std::filesystem::path root;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg != "--port" && arg != "--root") return Usage("unknown argument \"" + std::string(arg) + "\"");
        if (i + 1 >= argc) return Usage(std::string(arg) + " needs a value");
        const std::string_view value = argv[++i];
        if (arg == "--port") {
            port = PortOf(value);
            if (!port) return Usage("--port needs a port number 1..65535, not \"" + std::string(value) + "\"");
        } else {
            root = std::filesystem::path(value);
        }
    }
    if (!port) return Usage("--port is missing");
    std::error_code error;
    if (root.empty() || !std::filesystem::is_directory(root, error))
        return Usage("--root needs a folder that exists, not \"" + root.string() + "\"");

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    pimo::test::StandInContentServer server(root, *port);
    if (!server.IsRunning()) {
        std::cerr << "pimo-content-server: cannot listen on 127.0.0.1:" << *port << "\n";
        return 1;
    }
    std::mutex out;
    server.http().SetObserver([&out](const pimo::test::LoopbackRequest& request, int status) {
        std::lock_guard lock(out);
        std::cout << request.method << " " << request.path << " " << status << std::endl;
    });
    std::cout << "pimo-content-server: serving " << server.root().string() << " listening on " << server.BaseUrl()
              << std::endl;
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
    return 0;
}
