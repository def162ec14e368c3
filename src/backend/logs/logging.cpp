/*
 * Keeps two logs in save files opened with a password and uploads one of them. Log adds a line to
 * the play log by rewriting its whole text, TransferLog sends a copy of that text, and
 * RemoveUploaded cuts the sent part off afterwards. The flag `uploading` allows one upload at a
 * time.
 */
#include "backend/logs/logging.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "backend/gateway.hpp"
#include "data/time_texts.hpp"
#include "data/various_data.hpp"
#include "platform/save_file.hpp"
#include "platform/shutdown.hpp"

namespace quorvane::Logging {
namespace {

constexpr float TransferDelay = 30;
/// All that a log holds once it has been emptied.
constexpr std::string_view Emptied = "\n";

/// A file of the profile that holds one value. Two tunable values give its password, which is also the value's key,
/// and its name.
struct Store {
    std::string_view passwordKey;
    std::string_view fileNameKey;

    template <class Value>
    [[nodiscard]] Value Read() const {
        // When Load yields nothing, the result is an empty text or a count of 0.
        return File().Load<Value>(Password()).value_or(Value{});
    }

    template <class Value>
    void Write(const Value& value) const {
        File().WriteAll({{Password(), value}});
    }

    [[nodiscard]] const std::string& Password() const { return Calculator::GetVariousData(passwordKey); }
    [[nodiscard]] SaveFile File() const { return SaveFile{Calculator::GetVariousData(fileNameKey), Password()}; }
};

struct LogFiles {
    Store text;
    Store lineCount;
};

constexpr LogFiles PlayLog{{"glowKey", "glowName"}, {"glowDataKey", "glowDataName"}};
constexpr LogFiles ImportantLog{{"glowResKey", "glowResName"}, {"glowResDataKey", "glowResDataName"}};

bool uploading = false;
const ResetAtShutdown Reset{uploading};

/// Empties a log of everything but `kept`.
void DeleteLog(const LogFiles& files, std::string_view kept = {}) {
    // The leading line break is not counted: keeping two lines stores three line breaks and a
    // count of 2.
    files.text.Write(fmt::format("{}{}", Emptied, kept));
    files.lineCount.Write(std::ranges::count(kept, '\n'));
}

/// Lines may have been added while the upload was under way.
void RemoveUploaded(const std::string& sent) {
    uploading = false;
    // Log only appends, so the sent text is normally still the beginning. With "\nA\n" sent and
    // "\nA\nB\n" now stored, "B\n" is kept. A log that no longer begins with the sent text is left
    // whole.
    if (const std::string text = GetLogData(); text.starts_with(sent)) {
        DeleteLog(PlayLog, std::string_view{text}.substr(sent.size()));
    }
}

void TransferLog() {
    if (uploading) {
        return;
    }
    if (const std::string text = GetLogData(); text != Emptied) {
        // Both outcomes release the flag; if a failure did not, no later upload could start in
        // this run.
        uploading = true;
        Calculator::ExecuteCloudScript("LogSaving", {.parameter = text,
                                                     .retry = true,
                                                     .afterSuccess = [text] { RemoveUploaded(text); },
                                                     .onFailure = [] { uploading = false; }});
    }
}

/// The important log is never sent.
void TransferImportantLog() {
    if (ImportantLog.text.Read<std::string>() != Emptied) {
        DeleteLog(ImportantLog);
    }
}

}  // namespace

void Log(std::string_view title, std::string_view what) {
    Guarded("Writing the play log", [&] {
        const std::string text = fmt::format("{}[{}] {} {}\n", GetLogData(), title, what, Calculator::NowTime());
        PlayLog.text.Write(text);
        PlayLog.lineCount.Write(PlayLog.lineCount.Read<int>() + 1);
        // The size is in bytes and includes the new line. While an upload is under way TransferLog
        // returns at once, and the next line over the limit tries again.
        if (text.size() >= FileMaxSize) {
            TransferLog();
        }
    });
}

void LogSpoilList(std::span<const std::string> spoilList) {
    std::string entries;
    for (const std::string& entry : spoilList) {
        entries += entry + ' ';
    }
    Log("GetSpoil", entries);
}

std::string GetLogData() {
    return PlayLog.text.Read<std::string>();
}

// The play log is sent 30 real seconds after the start, and the important log is emptied after 60.
Routine TransferLogSet() {
    co_await WaitRealSeconds{TransferDelay};
    TransferLog();
    co_await WaitRealSeconds{TransferDelay};
    TransferImportantLog();
}

}  // namespace quorvane::Logging
