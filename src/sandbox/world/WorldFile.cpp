/*
 * Ties the world to a folder: the constructor takes the lock before anything is read, and the
 * destructor gives it up by closing the descriptor. An empty folder leaves the path empty, so
 * loading finds nothing and saving succeeds without writing.
 */
#include "sandbox/world/WorldFile.h"

#include "runtime/core/Files.h"
#include "sandbox/world/WorldJson.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

namespace quarn::sandbox {

WorldFile::WorldFile(const std::string& folder)
{
    if (folder.empty())
        return;
    m_path = concat(folder, "/", Name);

    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    m_lock = ::open(concat(m_path, ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lock < 0)
        throw Error(concat("The sandbox cannot write to the folder ", folder, "."));
    // No destructor runs for a constructor that throws, so the descriptor is closed here.
    if (::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_lock);
        throw Error(concat("Another sandbox is using the world in ", folder, "."));
    }
}

WorldFile::~WorldFile()
{
    if (m_lock >= 0)
        ::close(m_lock);
}

std::optional<World> WorldFile::load() const
{
    if (m_path.empty() || !files::exists(m_path))
        return std::nullopt;
    // A file that exists but cannot be read becomes an empty text, which fails to parse and so
    // counts as damaged, not as missing.
    std::optional<World> world = worldFromJson(files::read(m_path).value_or(""));
    if (!world) {
        throw Error(concat("The saved world ", m_path,
                           " is damaged and has been left as it is. Move it away to start a new world."));
    }
    return world;
}

bool WorldFile::save(const World& world) const
{
    return m_path.empty() || files::writeAtomically(m_path, worldToJson(world));
}

} // namespace quarn::sandbox
