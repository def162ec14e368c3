#include "server/secrets.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sodium.h>
#include <sys/resource.h>
#include <unistd.h>

namespace quorvane::server {
namespace {

/// One hash takes 64 MB for as long as it runs.
constexpr std::size_t HashBytes = crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE;
/// Of the machine's memory, what the hashes at once may take.
constexpr std::size_t MemoryShare = 4;
/// Of its cores. A hash is bound by the memory's speed more than by a core's: past this share, more threads check no
/// more passwords a second and slow every request down.
constexpr unsigned CoreShare = 4;
/// The hashing threads' nice value: where they meet request threads on a core, the requests go first.
constexpr int HashingNice = 10;

void StartSodium() {
    static const bool Started = sodium_init() >= 0;
    if (!Started) {
        throw std::runtime_error("The cryptography library could not start");
    }
}

std::size_t PhysicalMemory() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageSize) : 0;
}

}  // namespace

std::string Digest(std::string_view secret) {
    StartSodium();
    const std::vector<unsigned char> bytes(secret.begin(), secret.end());
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), bytes.data(), bytes.size(), nullptr, 0);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string HashPassword(std::string_view password) {
    StartSodium();
    std::array<char, crypto_pwhash_argon2id_STRBYTES> hash{};
    if (crypto_pwhash_argon2id_str(hash.data(), password.data(), password.size(),
                                   crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE, HashBytes) != 0) {
        throw std::runtime_error("Not enough memory to hash a password");
    }
    return hash.data();
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
    StartSodium();
    return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

class PasswordChecks::Place {
public:
    Place(PasswordChecks& checks, std::string address) : checks_(checks), address_(std::move(address)) {}
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    ~Place() { checks_.GiveBack(address_); }

private:
    PasswordChecks& checks_;
    std::string address_;
};

std::size_t PasswordChecks::DefaultThreads() {
    const std::size_t byCores = std::max(1U, std::thread::hardware_concurrency() / CoreShare);
    const std::size_t byMemory = PhysicalMemory() / MemoryShare / HashBytes;
    return std::max<std::size_t>(1, std::min(byCores, byMemory));
}

PasswordChecks::~PasswordChecks() {
    {
        const std::scoped_lock lock(mutex_);
        ending_ = true;
    }
    added_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
    // A check that ends may start one that waited for it, after the threads have gone.
    for (std::unique_lock lock(mutex_); !checks_.empty(); lock.lock()) {
        const std::function<void()> check = std::move(checks_.front());
        checks_.pop_front();
        lock.unlock();
        check();
    }
}

std::shared_ptr<PasswordChecks::Place> PasswordChecks::Reserve(const std::string& address) {
    const std::scoped_lock lock(mutex_);
    std::size_t& mine = byAddress_[address];
    if (placesTaken_ >= limits_.waiting || mine >= limits_.waitingPerAddress) {
        if (mine == 0) {
            byAddress_.erase(address);
        }
        return nullptr;
    }
    ++mine;
    ++placesTaken_;
    return std::make_shared<Place>(*this, address);
}

void PasswordChecks::GiveBack(const std::string& address) {
    const std::scoped_lock lock(mutex_);
    if (const auto found = byAddress_.find(address); found != byAddress_.end() && --found->second == 0) {
        byAddress_.erase(found);
    }
    --placesTaken_;
}

void PasswordChecks::Run(std::shared_ptr<Place> place, std::function<void()> check) {
    const std::scoped_lock lock(mutex_);
    checks_.emplace_back([place = std::move(place), check = std::move(check)]() mutable {
        check();
        // The place goes back with the last copy of the check: once it is done, not when it is copied.
        place.reset();
    });
    if (checks_.size() > idle_ && threads_.size() < limits_.threads) {
        threads_.emplace_back([this] { Work(); });
    }
    added_.notify_one();
}

void PasswordChecks::Work() {
    StartSodium();
    // On Linux a thread has a nice value of its own.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), HashingNice);
    std::unique_lock lock(mutex_);
    while (true) {
        ++idle_;
        added_.wait(lock, [this] { return !checks_.empty() || ending_; });
        --idle_;
        if (checks_.empty()) {
            return;
        }
        std::function<void()> check = std::move(checks_.front());
        checks_.pop_front();
        lock.unlock();
        check();
        check = nullptr;
        lock.lock();
    }
}

}  // namespace quorvane::server
