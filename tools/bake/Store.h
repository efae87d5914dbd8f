#pragma once

#include "Files.h"

namespace bake {

/// SHA-256 in hexadecimal.
std::string digest(const std::string& bytes);

/// Finished files by key in the user's cache folder, shared by all build folders of a machine.
/// It only saves time: where it is missing or cannot be written, baking goes on without it.
class Store {
public:
    Store();

    std::optional<std::string> find(const std::string& key) const;
    void keep(const std::string& key, const std::string& bytes) const;

private:
    fs::path m_folder;
};

} // namespace bake
