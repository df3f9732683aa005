#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

#include "support/core/test_device.h"

namespace spades::test {

/// One run of the real `spades`, with a home folder of its own and, unless told otherwise, neither screen nor sound.
class Program {
public:
    using Environment = std::map<std::string, std::string>;

    /// An empty value in `environment` takes a variable away.
    explicit Program(std::vector<std::string> arguments, Environment environment = {},
                     const std::string& path = TestDevice::resourceRoot() + "/spades");
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Until it has printed `text` on standard output; false when it ends or hangs without.
    [[nodiscard]] bool waitFor(std::string_view text);
    /// The exit code; 128 plus the signal that killed it; -1 when it hangs.
    [[nodiscard]] int waitForExit();
    [[nodiscard]] int endWith(int signal);

    [[nodiscard]] std::string output() const;
    [[nodiscard]] std::string errors() const;
    [[nodiscard]] const std::string& home() const { return home_.path(); }

private:
    bool hasEnded();

    TemporaryFolder home_;
    pid_t process_ = 0;
    std::optional<int> exitCode_;
};

}  // namespace spades::test
