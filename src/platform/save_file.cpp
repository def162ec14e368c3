/*
 * Reads and writes one JSON object as a file of the profile folder, encrypted when a password is
 * set. The file is read afresh for each question and rewritten whole for a change. A missing file
 * reads as an empty object, and a failed write is logged by `Guarded`, not reported to the caller.
 */
#include "platform/save_file.hpp"

#include <stdexcept>

#include "platform/cipher.hpp"
#include "platform/files.hpp"
#include "platform/profile.hpp"

namespace quorvane {

using nlohmann::json;

SaveFile::SaveFile(std::string_view name, std::string password)
    : path_{Profile::Folder() / name}, password_{std::move(password)} {
    // The path is already joined, but nothing has opened it, and throwing leaves no object that
    // could.
    if (!IsPlainFileName(name)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a plain file name", name));
    }
}

bool SaveFile::HasKey(std::string_view key) const {
    return ReadAll().contains(key);
}

void SaveFile::DeleteKey(std::string_view key) const {
    json values = ReadAll();
    if (values.erase(key) > 0) {
        WriteAll(values);
    }
}

json SaveFile::ReadAll() const {
    std::optional<std::string> text = ReadFile(path_);
    if (!text) {
        return json::object();
    }
    if (!password_.empty()) {
        text = Cipher::DecryptWithPassword(*text, password_);
    }
    // When decryption gives nothing, the empty text fails to parse and ends in the same warning as
    // broken JSON.
    json values = json::parse(text.value_or(""), nullptr, false);
    if (!values.is_object()) {
        Log::Warning("{} is damaged and is taken as missing", path_.string());
        return json::object();
    }
    return values;
}

void SaveFile::WriteAll(const json& values) const {
    constexpr int Indent = 2;
    // Broken UTF-8 becomes U+FFFD here; the strict handler would throw, and outside `Guarded`.
    const std::string text = values.dump(Indent, ' ', false, json::error_handler_t::replace);
    Guarded("saving", [&] {
        WriteFileAtomically(path_, password_.empty() ? text : Cipher::EncryptWithPassword(text, password_));
    });
}

}  // namespace quorvane
