#pragma once

#include "runtime/core/Value.h"

#include <sys/types.h>

namespace quarn::test {

/// One of the project's programs, running beside the test. It is killed when this object dies.
class Child {
public:
    Child(std::string_view program, const std::vector<std::string>& arguments);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { kill(); }

    void writeLine(std::string_view line) const;
    /// Waits for the next line of its output; an `Error` when it has ended.
    std::string readLine() const;

    /// Ends its input, waits for it, and returns its exit status.
    int finish();
    /// Ends it at once, as a crash would.
    void kill();

private:
    pid_t m_process = -1;
    int m_socket = -1;
};

/// A `quarn-sandbox` for several clients. It goes by real time.
class SandboxChild : public Child {
public:
    explicit SandboxChild(const std::vector<std::string>& arguments = {});
    const std::string& address() const { return m_address; }

private:
    std::string m_address;
};

/// Another client, in a `quarn-drive` of its own: for a restart, or a second account.
class DriveChild : public Child {
public:
    explicit DriveChild(const std::vector<std::string>& arguments);

    /// Runs the commands of a script, one to a line, and returns the last answer. A failed one is an `Error`.
    Value run(std::string_view script) const;
    std::string text(std::string_view path) const;
    bool has(std::string_view path) const;

    /// Goes from the start to the main screen, creating the commander if the account has none.
    void enterGame(std::string_view commander) const;
};

} // namespace quarn::test
