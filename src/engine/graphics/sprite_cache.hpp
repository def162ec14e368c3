#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/graphics/bitmap.hpp"

namespace quorvane {

struct SpriteSource;

/// The rasterised sprites, made on background threads and dropped, least recently drawn first, beyond a budget.
class SpriteCache {
public:
    /// With `standIns`, a bitmap of about the right size serves until the right size has settled and been made.
    explicit SpriteCache(bool standIns);

    /// A bitmap to draw in this frame. It may not be ready yet.
    std::shared_ptr<const Bitmap> Get(SpriteSource& source, int width, int height);
    /// Waits for the bitmaps first asked for in this frame; without a limit, for as long as they take.
    void Wait(std::optional<std::chrono::milliseconds> limit);
    void EndFrame(std::size_t budgetBytes);
    /// Messages about files that could not be drawn since the last call.
    std::vector<std::string> TakeFailures();

private:
    struct Key {
        SpriteSource* source;
        int width;
        int height;

        friend auto operator<=>(const Key&, const Key&) = default;
    };
    struct Entry {
        /// Null while the size is only wished for.
        std::shared_ptr<Bitmap> bitmap;
        long firstFrame = 0;
        long lastFrame = 0;
    };
    struct Job {
        const SpriteSource* source;
        std::shared_ptr<Bitmap> bitmap;
    };

    Entry* FindStandIn(const Key& key);
    void Order(const Key& key, Entry& entry);
    void Evict(std::size_t budgetBytes);
    void Work(const std::stop_token& stop);

    bool standIns_;
    std::map<Key, Entry> entries_;
    std::size_t bytes_ = 0;
    long frame_ = 0;
    bool orderedThisFrame_ = false;

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Job> jobs_;
    int unfinished_ = 0;
    std::vector<std::string> failures_;
    std::vector<std::jthread> workers_;
};

}  // namespace quorvane
