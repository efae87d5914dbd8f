/*
 * Plans the sound and picture jobs into one list and hands it to the oven with the same selection
 * the planners used. It exits with 2 on bad usage and 1 on an exception or a failed bake.
 */
#include "Oven.h"
#include "Pictures.h"
#include "Sounds.h"

#include <algorithm>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace bake;
    if (argc < 3) {
        std::cerr << "usage: quarn-bake ART_DIR OUT_DIR [PREFIX...]\n";
        return 2;
    }
    // Empty when only the two directories are given, and then every output is selected.
    const std::vector<std::string> prefixes(argv + 3, argv + argc);
    const Selection selected = [&](const std::string& output) {
        return prefixes.empty()
               || std::ranges::any_of(prefixes, [&](const std::string& prefix) { return output.starts_with(prefix); });
    };
    try {
        const fs::path art = fs::path(argv[1]).lexically_normal();
        std::vector<Job> jobs = planSounds(art / "sound", selected);
        std::ranges::move(planPictures(art / "pictures", selected), std::back_inserter(jobs));
        return Oven(argv[2]).bake(jobs, selected) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
