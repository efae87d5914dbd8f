#pragma once

#include "Job.h"
#include "Store.h"

#include <map>
#include <vector>

namespace bake {

/// Brings an output folder up to date. A ledger in that folder records what was baked and from which key,
/// which tells what to redo and what may be removed; files that others put there are never touched.
class Oven {
public:
    explicit Oven(fs::path folder);

    /// Runs the jobs that need it on all cores and reports each failure. Returns whether all went well.
    bool bake(const std::vector<Job>& jobs, const Selection& selected);

private:
    void removeStale(const std::vector<Job>& jobs, const Selection& selected);
    void run(const Job& job) const;
    void saveLedger() const;

    fs::path m_folder;
    std::map<std::string, std::string> m_ledger;
    Store m_store;
};

} // namespace bake
