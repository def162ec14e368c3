/*
 * Runs the back end as a program of its own, serving games over HTTP or HTTPS until it is told to
 * stop. `main` turns the command line into a folder and host options, and `Serve` builds the back
 * end and the host on top of it. The main thread then only waits for a stop signal, and leaving
 * `Serve` takes everything down in reverse order.
 */
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>

#include "platform/log.hpp"
#include "protocol/http_endpoint.hpp"
#include "server/backend.hpp"
#include "server/host/http_host.hpp"

namespace {

using namespace quorvane;

/// Only this machine, unless told otherwise.
constexpr const char* DefaultAddress = "127.0.0.1:8642";
constexpr const char* LogFileName = "server.log";
// Turns the setting's megabytes into bytes: 1 << 20 is 1048576, so 5 megabytes become 5242880. The
// `std::size_t` operand keeps the multiplication from being done in `int`.
constexpr std::size_t BytesPerMegabyte = std::size_t{1} << 20U;

/// Call it before any thread starts: they inherit the mask, and only `sigwait` then receives the signals.
sigset_t HoldStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void Serve(const std::filesystem::path& folder, server::HttpHost::Options options) {
    const sigset_t stopSignals = HoldStopSignals();
    const server::Settings settings = server::LoadSettings(folder);
    // `options` is a copy, so the limits from the settings apply to this host alone.
    options.Limit(settings);
    server::Backend backend({.folder = folder, .settings = settings});
    // Only after the database is held, so that a second instance leaves the log alone.
    Log::AlsoToFile(folder / LogFileName, static_cast<std::size_t>(settings.logFileMegabytes) * BytesPerMegabyte,
                    static_cast<std::size_t>(settings.logFilesKept));
    server::WriteDefaultSettings(folder);
    // Uses `backend` and is declared after it, so it is destroyed first and the back end outlives
    // it.
    const server::HttpHost host(backend, options);
    if (options.certificate.empty() && !IsLoopbackHost(options.host)) {
        Log::Warning("Without --cert and --key, games on other machines can only connect through an HTTPS proxy");
    }
    Log::Info("Listening on {}", host.Url());
    int signal = 0;
    // Blocks here for as long as the server runs. SIGTERM and SIGINT end the wait instead of the
    // process, so the destructors still run.
    sigwait(&stopSignals, &signal);
    Log::Info("Stopping");
}

}  // namespace

int main(int argumentCount, char** arguments) {
    std::filesystem::path folder;
    std::string address = DefaultAddress;
    server::HttpHost::Options options;

    CLI::App app("The Quorvane back end, for several players.");
    app.add_option("--data", folder, "The folder of the database and the settings file")->type_name("DIR")->required();
    app.add_option("--listen", address, "The address to listen on")->type_name("HOST:PORT")->capture_default_str();
    auto* const certificate = app.add_option("--cert", options.certificate, "The certificate chain for HTTPS (PEM)");
    auto* const key = app.add_option("--key", options.key, "Its private key (PEM)");
    // Each option needs the other, so a certificate without its key, or a key without its
    // certificate, is refused while parsing.
    certificate->check(CLI::ExistingFile)->needs(key);
    key->check(CLI::ExistingFile)->needs(certificate);
    CLI11_PARSE(app, argumentCount, arguments);

    try {
        options.SetAddress(address);
        // An empty path would keep every player's progress in memory only.
        Serve(folder.empty() ? "." : folder, options);
        return EXIT_SUCCESS;
    } catch (const std::exception& problem) {
        Log::Error("{}", problem.what());
        return EXIT_FAILURE;
    }
}
