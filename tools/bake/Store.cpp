/*
 * Names content by its digest and keeps finished files under such keys in the user's cache folder.
 */
#include "Store.h"

#include <glib.h>

namespace bake {

std::string digest(const std::string& bytes)
{
    gchar* text = g_compute_checksum_for_string(G_CHECKSUM_SHA256, bytes.data(), gssize(bytes.size()));
    std::string result = text;
    g_free(text);
    return result;
}

Store::Store()
    : m_folder(fs::path(g_get_user_cache_dir()) / "quarn-bake")
{}

std::optional<std::string> Store::find(const std::string& key) const
{
    auto bytes = readFile(m_folder / key);
    // An empty file counts as a miss, so the job is made again.
    return bytes && !bytes->empty() ? bytes : std::nullopt;
}

// Filesystem errors derive from runtime_error, so a failure to create the folder is swallowed too.
void Store::keep(const std::string& key, const std::string& bytes) const
{
    try {
        writeFile(m_folder / key, bytes);
    } catch (const std::runtime_error&) {
        // The next build folder bakes it again.
    }
}

} // namespace bake
