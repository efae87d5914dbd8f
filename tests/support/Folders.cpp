/*
 * Gives tests the source root, fixed at build time, and a scratch folder.
 */
#include "support/Folders.h"

#include "runtime/core/Error.h"

#include <cstdlib>
#include <filesystem>

namespace quarn::test {

std::string sourceDir()
{
    return QUARN_SOURCE_DIR;
}

TempDir::TempDir()
    : m_path(std::filesystem::temp_directory_path() / "quarn-test-XXXXXX")
{
    // `mkdtemp` writes the folder's real name over the X's in `m_path`.
    if (!mkdtemp(m_path.data()))
        throw Error("cannot make " + m_path);
}

TempDir::~TempDir()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace quarn::test
