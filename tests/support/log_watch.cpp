/*
 * Puts itself in place of the log sink, keeps each line under a mutex, and reports the untaken
 * errors as test failures when it is destroyed.
 */
#include "support/log_watch.hpp"

#include <gtest/gtest.h>

namespace quorvane {

LogWatch::LogWatch() {
    previous_ = Log::SetSink([this](Log::Level level, std::string_view text) {
        const std::scoped_lock lock{mutex_};
        lines_.push_back({level, std::string{text}});
    });
}

LogWatch::~LogWatch() {
    // The sink captures this object, so it has to be replaced before the members go. Errors takes
    // the lock itself, so it must not be held here.
    Log::SetSink(std::move(previous_));
    for (const std::string& error : Errors()) {
        ADD_FAILURE() << "Logged error: " << error;
    }
}

bool LogWatch::Take(std::string_view text) {
    const std::scoped_lock lock{mutex_};
    // An empty text matches every line, whatever its level.
    return std::erase_if(lines_, [text](const Line& line) { return line.text.find(text) != std::string::npos; }) > 0;
}

std::vector<std::string> LogWatch::Lines() const {
    const std::scoped_lock lock{mutex_};
    std::vector<std::string> lines;
    for (const Line& line : lines_) {
        lines.push_back(line.text);
    }
    return lines;
}

std::vector<std::string> LogWatch::Errors() const {
    const std::scoped_lock lock{mutex_};
    std::vector<std::string> errors;
    for (const Line& line : lines_) {
        if (line.level == Log::Level::Error) {
            errors.push_back(line.text);
        }
    }
    return errors;
}

}  // namespace quorvane
