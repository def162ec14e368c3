/*
 * Finds sound files by path and works out their length from a few header bytes, without decoding
 * them. Load keeps one shared record for each path it finds, and handles are pointers to those
 * records. The length is read on the first request and then kept in the record, so later calls
 * through any handle reuse it.
 */
#include "engine/audio/audio_clip.hpp"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>

#include "engine/resources.hpp"
#include "platform/log.hpp"

namespace quorvane {
namespace {

constexpr std::size_t HeadBytes = 4096;
/// No Ogg page is longer.
constexpr std::size_t TailBytes = 65'536;

// Gives fewer bytes than asked for when the file ends early, and none when it cannot be opened.
std::string ReadBytes(const std::filesystem::path& file, std::size_t offset, std::size_t count) {
    std::ifstream stream(file, std::ios::binary);
    std::string bytes(count, '\0');
    stream.seekg(static_cast<std::streamoff>(offset)).read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(stream.gcount()));
    return bytes;
}

/// The little-endian number that stands `offset` bytes after a marker; zero when it is not there.
double NumberAfter(std::string_view bytes, std::size_t marker, std::size_t offset, std::size_t size) {
    // The marker is tested first, because adding to npos would wrap round to a small number.
    if (marker == std::string_view::npos || marker + offset + size > bytes.size()) {
        return 0;
    }
    std::uint64_t number = 0;
    // Starts at the last byte, which is the highest: 44 AC 00 00 becomes 0xAC44, or 44100.
    for (std::size_t index = size; index > 0; --index) {
        number = (number << 8U) | static_cast<unsigned char>(bytes[marker + offset + index - 1]);
    }
    return static_cast<double>(number);
}

double WaveLength(std::string_view head, std::size_t fileSize) {
    const double bytesPerSecond = NumberAfter(head, head.find("fmt "), 16, 4);
    // The file's size caps the length that the header claims. With 176400 bytes a second, 352800
    // bytes of data last 2 s.
    const double dataBytes = std::min(NumberAfter(head, head.find("data"), 4, 4), static_cast<double>(fileSize));
    return bytesPerSecond > 0 ? dataBytes / bytesPerSecond : 0;
}

/// The last page says how many samples have passed.
double VorbisLength(std::string_view head, std::string_view tail) {
    const double samplesPerSecond = NumberAfter(head, head.find("\x01vorbis"), 12, 4);
    const double samples = NumberAfter(tail, tail.rfind("OggS"), 6, 8);
    return samplesPerSecond > 0 ? samples / samplesPerSecond : 0;
}

float ReadLength(const std::filesystem::path& file) {
    std::error_code error;
    const std::size_t size = file_size(file, error);
    const std::string head = ReadBytes(file, 0, HeadBytes);
    // The tail begins 65536 bytes before the end, or at 0 in a shorter file: a size of 100000
    // gives 34464.
    const double length = head.starts_with("RIFF")
                              ? WaveLength(head, size)
                              : VorbisLength(head, ReadBytes(file, size - std::min(size, TailBytes), TailBytes));
    if (length <= 0) {
        Log::Error("{} holds no sound", file.string());
    }
    return static_cast<float>(length);
}

}  // namespace

struct AudioClip::Source {
    std::string path;
    std::filesystem::path file;
    std::optional<float> length;
};

AudioClip AudioClip::Load(std::string_view path) {
    // Entries are never removed and a map does not move its nodes, so the pointers in the handles
    // stay valid. Equal paths also give equal handles.
    static std::map<std::string, Source, std::less<>> sources;
    if (const auto found = sources.find(path); found != sources.end()) {
        return AudioClip(&found->second);
    }
    for (const std::string_view extension : {".ogg", ".wav"}) {
        if (const auto file = Resources::Locate("audio", path, extension); !file.empty()) {
            return AudioClip(&sources.emplace(path, Source{std::string(path), file}).first->second);
        }
    }
    return {};
}

const std::string& AudioClip::Path() const {
    static const std::string None;
    return *this ? source_->path : None;
}

std::string AudioClip::Name() const {
    return File().stem();
}

const std::filesystem::path& AudioClip::File() const {
    static const std::filesystem::path None;
    return *this ? source_->file : None;
}

float AudioClip::Length() const {
    if (!*this) {
        return 0;
    }
    if (!source_->length) {
        // A length of 0 is kept as well, so a file without sound is read and logged only once.
        source_->length = ReadLength(source_->file);
    }
    return *source_->length;
}

}  // namespace quorvane
