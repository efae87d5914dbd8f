/*
 * Reads files whole and replaces them by renaming a finished temporary over the target.
 */
#include "Files.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace bake {

std::optional<std::string> readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    // The thread id keeps apart workers that write the same path at once.
    const fs::path temporary = path.string() + ".tmp" + std::to_string(gettid());
    std::ofstream out(temporary, std::ios::binary);
    out << bytes;
    // Closing flushes, so a late write error shows in the check before the rename.
    out.close();
    if (!out) {
        fs::remove(temporary);
        throw std::runtime_error("cannot write " + path.string());
    }
    fs::rename(temporary, path);
}

} // namespace bake
