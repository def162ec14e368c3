#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvane {

/// A cheap handle to a sound under the assets' audio folder. Nothing is decoded until it is played.
class AudioClip {
public:
    /// No sound.
    AudioClip() = default;

    /// "Sound/click" is audio/Sound/click.ogg or .wav. A missing file gives no sound.
    static AudioClip Load(std::string_view path);

    explicit operator bool() const { return source_ != nullptr; }
    [[nodiscard]] const std::string& Path() const;
    /// The last part of the path.
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] const std::filesystem::path& File() const;
    /// In seconds, read from the file's headers.
    [[nodiscard]] float Length() const;
    /// Clips under "BGM/" are streamed, and only one of them sounds at a time.
    [[nodiscard]] bool IsMusic() const { return Path().starts_with("BGM/"); }

    friend bool operator==(AudioClip, AudioClip) = default;

private:
    struct Source;

    explicit AudioClip(Source* source) : source_(source) {}

    Source* source_ = nullptr;
};

}  // namespace quorvane
