#pragma once

namespace quorvane {

/// While it lives, this thread is held to the permissions of files even when it runs as root, as a player's game is:
/// a read-only file is then read-only to it.
class HeldToPermissions {
public:
    HeldToPermissions();
    ~HeldToPermissions();
    HeldToPermissions(const HeldToPermissions&) = delete;
    HeldToPermissions& operator=(const HeldToPermissions&) = delete;

private:
    unsigned before_ = 0;
};

}  // namespace quorvane
