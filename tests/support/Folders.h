#pragma once

#include <string>

namespace quarn::test {

/// The root of the project's sources.
std::string sourceDir();

/// An empty folder that is deleted with all it holds when this object dies.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace quarn::test
