/*
 * Forks, runs a program in the child and waits for it at most once: Wait clears the id first, so
 * later calls to Wait or Stop, the destructor's included, just return the stored status.
 */
#include "support/child_process.hpp"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvane {

ChildProcess::ChildProcess(std::vector<std::string> arguments, const std::filesystem::path& errorFile) {
    // The extra entry stays null and ends the argument list for execvp.
    std::vector<char*> words(arguments.size() + 1);
    std::ranges::transform(arguments, words.begin(), [](std::string& word) { return word.data(); });
    id_ = fork();
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (!errorFile.empty()) {
            dup2(creat(errorFile.c_str(), S_IRUSR | S_IWUSR), STDERR_FILENO);
        }
        execvp(words.front(), words.data());
        // Reached only if execvp fails. Unlike exit, _exit does not run the exit handlers copied
        // from the test.
        _exit(EXIT_FAILURE);
    }
    if (id_ < 0) {
        throw std::runtime_error("Cannot start " + arguments.front());
    }
}

int ChildProcess::Wait() {
    if (id_ != 0) {
        waitpid(std::exchange(id_, 0), &status_, 0);
    }
    return status_;
}

int ChildProcess::Stop() {
    if (id_ != 0) {
        kill(id_, SIGTERM);
    }
    return Wait();
}

}  // namespace quorvane
