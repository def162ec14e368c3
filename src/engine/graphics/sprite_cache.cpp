/*
 * Looks up a bitmap by picture and size, and queues a missing one for worker threads while an
 * unfinished or similar bitmap may be returned in its place. Entries, byte count and frame number
 * belong to the calling thread; jobs, the unfinished count and failures are shared with the
 * workers under the mutex. A frame makes its requests, may wait, and then calls `EndFrame`, which
 * drops old entries and advances the frame number.
 */
#include "engine/graphics/sprite_cache.hpp"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/graphics/sprite_source.hpp"

namespace quorvane {
namespace {

constexpr std::size_t WorkerCount = 3;
/// A size has to last this long to be worth its own bitmap; a growing bar passes through many.
constexpr long SettleFrames = 3;
/// A stand-in is at most this many times larger or smaller.
constexpr float StandInTolerance = 2.5F;

// The ratio is the same in both directions: 100 against 40 and 40 against 100 both give 2.5, which
// is just within the tolerance.
float Mismatch(int a, int b) {
    return static_cast<float>(std::max(a, b)) / static_cast<float>(std::min(a, b));
}

}  // namespace

SpriteCache::SpriteCache(bool standIns) : standIns_(standIns) {}

std::shared_ptr<const Bitmap> SpriteCache::Get(SpriteSource& source, int width, int height) {
    const Key key{&source, width, height};
    // An existing entry keeps its first frame, from which settling is counted. A size first wanted
    // in frame 10 is ordered in frame 13, provided that each frame between asks for it too.
    Entry& entry = entries_.try_emplace(key, Entry{nullptr, frame_, frame_}).first->second;
    entry.lastFrame = frame_;
    if (entry.bitmap && entry.bitmap->ready) {
        return entry.bitmap;
    }
    Entry* standIn = standIns_ ? FindStandIn(key) : nullptr;
    if (!entry.bitmap && (standIn == nullptr || frame_ - entry.firstFrame >= SettleFrames)) {
        Order(key, entry);
    }
    if (standIn == nullptr) {
        return entry.bitmap;
    }
    standIn->lastFrame = frame_;
    return standIn->bitmap;
}

SpriteCache::Entry* SpriteCache::FindStandIn(const Key& key) {
    Entry* best = nullptr;
    // Finished bitmaps score from 1 to 2.5 and unfinished ones from 3.5 up, so a finished one wins
    // whatever its size.
    float bestScore = 2 * StandInTolerance;
    // Keys sort by source first, so all sizes of a picture lie next to each other.
    for (auto it = entries_.lower_bound({key.source, 0, 0}); it != entries_.end() && it->first.source == key.source;
         ++it) {
        auto& [other, entry] = *it;
        const float mismatch = std::max(Mismatch(other.width, key.width), Mismatch(other.height, key.height));
        if (!entry.bitmap || mismatch > StandInTolerance) {
            continue;
        }
        // One that is still being made counts too, or a resizing picture would order a bitmap in every frame.
        const float score = entry.bitmap->ready ? mismatch : mismatch + StandInTolerance;
        if (score < bestScore) {
            best = &entry;
            bestScore = score;
        }
    }
    return best;
}

void SpriteCache::Order(const Key& key, Entry& entry) {
    entry.bitmap = std::make_shared<Bitmap>(key.width, key.height);
    bytes_ += entry.bitmap->Bytes();
    orderedThisFrame_ = true;
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back({key.source, entry.bitmap});
        ++unfinished_;
    }
    // Workers start one for each order until there are enough, so a cache that orders nothing has
    // no threads.
    if (workers_.size() < WorkerCount) {
        workers_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
    // Workers and `Wait` share this condition, so waking just one could wake the wrong one.
    changed_.notify_all();
}

void SpriteCache::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // The wait also returns true on a stop request while jobs remain; the second test leaves those
    // undone so that shutdown is quick.
    while (changed_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Rasterising runs unlocked so that orders and other workers can go on. The job shares
        // ownership of its bitmap, which may be evicted meanwhile.
        lock.unlock();
        // Reads the stored shape directly, since `GetShape` may write to the source, which the
        // main thread uses too.
        const Vec2 size = job.source->shape.value_or(SpriteSource::Shape{}).size;
        const std::string failure = RasterizeSvg(job.source->file, size, *job.bitmap);
        lock.lock();
        if (!failure.empty()) {
            failures_.push_back(fmt::format("sprite \"{}\" cannot be drawn: {}", job.source->path, failure));
        }
        // Follows the failure message under the same lock, so whoever sees the count reach zero
        // can also collect the message.
        --unfinished_;
        changed_.notify_all();
    }
}

void SpriteCache::Wait(std::optional<std::chrono::milliseconds> limit) {
    // Without a new order, work left from earlier frames does not hold up this one. With one, the
    // wait covers everything unfinished.
    if (!orderedThisFrame_) {
        return;
    }
    std::unique_lock lock(mutex_);
    const auto done = [this] { return unfinished_ == 0; };
    if (limit) {
        changed_.wait_for(lock, *limit, done);
    } else {
        changed_.wait(lock, done);
    }
}

void SpriteCache::EndFrame(std::size_t budgetBytes) {
    // Wishes not repeated in this frame go first, because `Evict` expects a bitmap in each entry
    // it drops.
    std::erase_if(entries_, [this](const auto& item) { return !item.second.bitmap && item.second.lastFrame < frame_; });
    if (bytes_ > budgetBytes) {
        Evict(budgetBytes);
    }
    orderedThisFrame_ = false;
    ++frame_;
}

void SpriteCache::Evict(std::size_t budgetBytes) {
    std::vector<std::pair<long, Key>> unused;
    for (const auto& [key, entry] : entries_) {
        // Anything drawn in this frame is kept, even if the cache then stays above its budget.
        if (entry.lastFrame < frame_) {
            unused.emplace_back(entry.lastFrame, key);
        }
    }
    std::ranges::sort(unused);
    for (const auto& [lastFrame, key] : unused) {
        if (bytes_ <= budgetBytes) {
            break;
        }
        bytes_ -= entries_.extract(key).mapped().bitmap->Bytes();
    }
}

std::vector<std::string> SpriteCache::TakeFailures() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(failures_, {});
}

}  // namespace quorvane
