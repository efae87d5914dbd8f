#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarn::files {

/// The folder that holds the running program, and `assets/` beside it.
const std::string& programDir();

/// The full path of a file below `assets/`.
std::string assetPath(std::string_view relative);

/// The whole content, or none when the file cannot be read.
std::optional<std::string> read(const std::string& path);

/// Writes a temporary file, syncs it and renames it, so that a crash leaves the old content or the new.
/// Missing folders are made. Only the user can read the file. Returns false when any step fails.
bool writeAtomically(const std::string& path, std::string_view content);

bool exists(const std::string& path);

/// The files with this extension in a folder and its subfolders, sorted.
std::vector<std::string> list(const std::string& folder, std::string_view extension);

} // namespace quarn::files
