#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace quorvane {

/// A program that a test runs. It ends with this object, and with the test even if that crashes.
class ChildProcess {
public:
    /// With a path, what the program writes to its standard error goes into that file.
    explicit ChildProcess(std::vector<std::string> arguments, const std::filesystem::path& errorFile = {});
    ~ChildProcess() { Stop(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Waits for its end. The status is 0 when it has exited with success.
    int Wait();
    /// Asks it to end, and waits.
    int Stop();

private:
    pid_t id_ = 0;
    int status_ = 0;
};

}  // namespace quorvane
