#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace bake {

namespace fs = std::filesystem;

/// The whole of a file, or nothing when it cannot be read.
std::optional<std::string> readFile(const fs::path& path);

/// Writes through a temporary file, so that nobody ever sees half of it. Makes the folders on the way.
void writeFile(const fs::path& path, const std::string& bytes);

} // namespace bake
