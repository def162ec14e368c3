/*
 * Clears the capabilities that bypass file permissions from the calling thread's effective set for
 * the life of one object, then puts the former effective set back.
 */
#include "support/permissions.hpp"

#include <array>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace quorvane {
namespace {

/// The powers that let root pass over a file's permissions.
constexpr unsigned Overrides = (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH) | (1U << CAP_FOWNER);

using Sets = std::array<__user_cap_data_struct, 2>;

Sets Read() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    Sets sets{};
    syscall(SYS_capget, &header, sets.data());
    return sets;
}

void SetEffective(unsigned effective) {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    // Starting from the current sets leaves the permitted one as it is; without that the
    // destructor could not raise the dropped bits again.
    Sets sets = Read();
    sets[0].effective = effective;
    syscall(SYS_capset, &header, sets.data());
}

}  // namespace

HeldToPermissions::HeldToPermissions() : before_(Read()[0].effective) {
    SetEffective(before_ & ~Overrides);
}

HeldToPermissions::~HeldToPermissions() {
    SetEffective(before_);
}

}  // namespace quorvane
