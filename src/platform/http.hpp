#pragma once

#include <future>
#include <string>
#include <utility>
#include <vector>

namespace quorvane::Http {

using Form = std::vector<std::pair<std::string, std::string>>;

/// A request under way on another thread.
class Request {
public:
    explicit Request(std::shared_future<bool> accepted) : accepted_{std::move(accepted)} {}

    [[nodiscard]] bool IsDone() const;

    /// Whether the other side accepted it. Waits for the answer if need be.
    [[nodiscard]] bool Succeeded() const { return accepted_.get(); }

private:
    std::shared_future<bool> accepted_;
};

/// Posts URL-encoded fields. Certificates are verified, and plain HTTP is spoken to loopback only. The request may be
/// dropped: the program still finishes sending before it exits.
Request PostForm(const std::string& address, Form form);

}  // namespace quorvane::Http
