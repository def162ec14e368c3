/*
 * Keeps unanswered calls as a JSON list in one file of the profile. Keep and Forget read the whole
 * list through Stored, change it and write it back through Store. No copy stays in memory between
 * calls, so the file is the only state.
 */
#include "backend/kept_calls.hpp"

#include <algorithm>
#include <filesystem>

#include "platform/files.hpp"
#include "platform/log.hpp"
#include "platform/profile.hpp"
#include "platform/random.hpp"
#include "protocol/wire.hpp"

namespace quorvane::KeptCalls {
namespace {

constexpr const char* FileName = "kept-calls";

/// Far above the ids that a session counts from 1, and never the same in two runs of the game.
constexpr std::uint64_t KeptIdBase = std::uint64_t{1} << 61U;

std::filesystem::path File() {
    return Profile::Folder() / FileName;
}

wire::Json ToJson(const Kept& kept) {
    return {{"account", kept.accountId}, {"request", wire::Write(kept.request)}};
}

Kept FromJson(const wire::Json& json) {
    return {.accountId = wire::Read<std::string>(wire::Member(json, "account"), "account"),
            .request = wire::Read<request::ExecuteFunction>(wire::Member(json, "request"), "request")};
}

void Store(const std::vector<Kept>& calls) {
    // An empty list is stored as no file at all, which Stored reads back as no calls.
    if (calls.empty()) {
        std::filesystem::remove(File());
        return;
    }
    wire::Json list = wire::Json::array();
    for (const Kept& kept : calls) {
        list.push_back(ToJson(kept));
    }
    WriteFileAtomically(File(), wire::Dump({{"calls", std::move(list)}}));
}

}  // namespace

request::ExecuteFunction Keep(const std::string& accountId, request::ExecuteFunction request) {
    // The shift leaves at most 61 random bits, all below the base's bit, so the id lies from 2^61
    // to 2^62 - 1 and stays positive as a signed number.
    request.requestId = static_cast<std::int64_t>(KeptIdBase | (Random().Next() >> 3U));
    request.kept = true;
    std::vector<Kept> calls = Stored();
    calls.push_back({.accountId = accountId, .request = request});
    Store(calls);
    return request;
}

void Forget(std::int64_t requestId) {
    std::vector<Kept> calls = Stored();
    // An unknown or already forgotten id removes nothing, and the file is not rewritten.
    if (std::erase_if(calls, [requestId](const Kept& kept) { return kept.request.requestId == requestId; }) != 0) {
        Store(calls);
    }
}

std::vector<Kept> Stored() {
    const std::optional<std::string> text = ReadFile(File());
    if (!text) {
        return {};
    }
    std::vector<Kept> calls;
    try {
        const wire::Json stored = wire::Parse(*text);
        const wire::Json& list = wire::Member(stored, "calls");
        wire::Expect(list.is_array(), "the list of kept calls");
        for (const wire::Json& kept : list) {
            calls.push_back(FromJson(kept));
        }
    } catch (const std::exception& fault) {
        Log::Warning("The kept calls cannot be read, and are set aside: {}", fault.what());
        // One unreadable entry sets the whole list aside, including calls already read. After the
        // rename the next Keep starts a fresh file and leaves the damaged one alone.
        std::filesystem::rename(File(), File().string() + ".damaged");
        return {};
    }
    return calls;
}

}  // namespace quorvane::KeptCalls
