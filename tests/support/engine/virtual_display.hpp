#pragma once

#include <optional>
#include <string>

#include "support/child_process.hpp"

namespace quorvane {

/// An Xvfb server of the test's own, which DISPLAY names for as long as this lives.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Moves the real pointer or types real keys: runs xdotool with arguments parted by spaces, and waits for it.
    static void Perform(const std::string& arguments);

private:
    std::optional<ChildProcess> server_;
};

}  // namespace quorvane
