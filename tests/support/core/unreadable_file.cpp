#include "support/core/unreadable_file.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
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
    : path_(std::move(path)), permissions_(std::filesystem::status(path_).permissions()) {
    std::filesystem::permissions(path_, std::filesystem::perms::none);
    effective_ = heldByThisThread().sets[0].effective;
    setEffective(effective_ & ~kPassOverPermissions);
    if (std::FILE* file = std::fopen(path_.c_str(), "rbe")) {
        static_cast<void>(std::fclose(file));
        giveBack();
        throw std::runtime_error("the file still reads: " + path_.string());
    }
}

UnreadableFile::~UnreadableFile() {
    giveBack();
}

void UnreadableFile::giveBack() {
    setEffective(effective_);
    std::error_code gone;
    std::filesystem::permissions(path_, permissions_, gone);
}

}  // namespace spades::test
