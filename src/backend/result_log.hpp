#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

/// Reads the lines of one server function's answer as commands. docs/backend.md lists them.
class CloudScriptResultLog {
public:
    /// Acts on each line in turn, and then shows the loot. A malformed line is logged and passed over.
    void Read(std::span<const std::string> lines);
    /// Shows the gold and the portraits that the lines have announced.
    void ShowGains();

    /// Shows the gain notice of a line, if it has one. Throws for a malformed amount.
    static void ReadRewardNotice(std::string_view line);

private:
    void ReadLine(std::string_view line);
    void ReadInContext(std::string_view line);

    /// Set by "val-<code>"; it gives the lines that follow their meaning.
    std::string context_;
    std::vector<int> gold_;
    std::vector<std::string> faces_;
};

}  // namespace quorvane
