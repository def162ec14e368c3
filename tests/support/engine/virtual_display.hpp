#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "support/child_process.hpp"

namespace quorvane {

/// Whether a window manager arranges the windows of a display, or none does.
enum class Desktop { Bare, Managed };

inline void PrintTo(Desktop desktop, std::ostream* out) {
    *out << (desktop == Desktop::Managed ? "managed" : "bare");
}

/// An Xvfb server of the test's own, which DISPLAY names for as long as this lives.
class VirtualDisplay {
public:
    /// The window manager of a managed display, from the tests block of packages.txt.
    static constexpr const char* Manager = "openbox";

    /// A managed display starts the window manager and waits until it has taken the screen.
    VirtualDisplay(int width, int height, Desktop desktop = Desktop::Bare);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Moves the real pointer or types real keys: runs xdotool with arguments parted by spaces, and waits for it.
    static void Perform(const std::string& arguments);
    /// Whether `Manager` is on PATH.
    static bool HasManager();

private:
    std::optional<ChildProcess> server_;
    std::optional<ChildProcess> manager_;
};

}  // namespace quorvane
