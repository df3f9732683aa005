#include "support/core/unreadable_file.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace spades::test {
namespace {

/// The capabilities of the calling thread, which Linux keeps for each thread apart.
struct Capabilities {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
};

Capabilities heldByThisThread() {
    Capabilities held;
    if (syscall(SYS_capget, &held.header, held.sets) != 0) throw std::runtime_error("cannot read the capabilities");
    return held;
}

/// Sets the first word of the thread's effective capabilities.
void setEffective(std::uint32_t effective) {
    Capabilities capabilities = heldByThisThread();
    capabilities.sets[0].effective = effective;
    if (syscall(SYS_capset, &capabilities.header, capabilities.sets) != 0) {
        throw std::runtime_error("cannot set the capabilities");
    }
}

/// Those that let a thread read what its permissions refuse.
constexpr std::uint32_t kPassOverPermissions = (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH);

}  // namespace

UnreadableFile::UnreadableFile(std::filesystem::path path)
    : path_(std::move(path)),
      permissions_(std::filesystem::status(path_).permissions()),
      effective_(heldByThisThread().sets[0].effective) {
    setEffective(effective_ & ~kPassOverPermissions);
    std::error_code error;
    std::filesystem::permissions(path_, std::filesystem::perms::none, error);
    std::FILE* file = error ? nullptr : std::fopen(path_.c_str(), "rbe");
    if (error || file) {
        if (file) static_cast<void>(std::fclose(file));
        giveBack();
        throw std::runtime_error("cannot make it unreadable: " + path_.string());
    }
}

UnreadableFile::~UnreadableFile() {
    giveBack();
}

void UnreadableFile::giveBack() noexcept {
    std::error_code ignored;
    std::filesystem::permissions(path_, permissions_, ignored);
    try {
        setEffective(effective_);
    } catch (const std::runtime_error&) {
        // The thread stays without the power: a test after it that needs it fails on its own.
    }
}

}  // namespace spades::test
