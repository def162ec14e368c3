#pragma once

namespace quorvane::server {

/// Makes SQLite's writes fail as the system fails them, with the `errno` of a disk that has turned read-only, is full
/// or fails. Only databases opened while it lives write through it.
class FailingWrites {
public:
    FailingWrites();
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;
    ~FailingWrites();

    /// From now on every write and sync fails with this `errno`; 0 lets them through again.
    void FailWith(int error);
};

}  // namespace quorvane::server
