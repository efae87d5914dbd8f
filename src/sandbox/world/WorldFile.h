#pragma once

#include "sandbox/world/World.h"

#include <optional>

namespace quarn::sandbox {

/// The saved world: one JSON file in a folder that this object keeps locked against other sandboxes.
class WorldFile {
public:
    static constexpr std::string_view Name = "sandbox-world.json";

    /// Without a folder nothing is saved. Throws an `Error` when the folder cannot be written or is in use.
    explicit WorldFile(const std::string& folder);
    WorldFile(const WorldFile&) = delete;
    WorldFile& operator=(const WorldFile&) = delete;
    ~WorldFile();

    /// None before the first save. Throws an `Error` for a damaged file, and leaves it as it is.
    std::optional<World> load() const;
    /// True once the world is safely on the disk.
    bool save(const World& world) const;

private:
    std::string m_path;
    int m_lock = -1;
};

} // namespace quarn::sandbox
