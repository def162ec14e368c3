#pragma once

#include <filesystem>
#include <string>

#include "support/child_process.hpp"

namespace quorvane {

/// The real quorvane-server program on a free port, for as long as this lives.
class HostedServer {
public:
    /// Waits until it listens. Throws, with what it has written, if it does not.
    explicit HostedServer(const std::filesystem::path& dataFolder);

    [[nodiscard]] const std::string& Url() const { return url_; }
    /// Asks it to end, and waits. The status is 0 when it has exited with success.
    int Stop() { return process_.Stop(); }

private:
    ChildProcess process_;
    std::string url_;
};

}  // namespace quorvane
