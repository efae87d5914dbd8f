/*
 * Compares the wanted jobs with a ledger of output and key, removes stale outputs, and runs what
 * is due on several threads. Workers share only the job list, an atomic counter and one error slot
 * per job. The ledger is changed before they start and after they are joined, so it needs no lock.
 */
#include "Oven.h"

#include <algorithm>
#include <atomic>
#include <iostream>
#include <sstream>
#include <thread>

namespace bake {
namespace {

constexpr const char* ledgerName = ".baked";
// Stands in the ledger for a job that has not succeeded. It equals no digest, so the next run
// takes the job up again.
constexpr const char* unfinished = "-";

} // namespace

Oven::Oven(fs::path folder)
    : m_folder(std::move(folder))
{
    std::istringstream lines(readFile(m_folder / ledgerName).value_or(""));
    // The key ends at the first blank and the rest of the line is the output, so paths may contain
    // spaces.
    for (std::string key, output; lines >> key >> std::ws && std::getline(lines, output);)
        m_ledger[output] = key;
}

bool Oven::bake(const std::vector<Job>& jobs, const Selection& selected)
{
    removeStale(jobs, selected);
    std::vector<const Job*> due;
    for (const Job& job : jobs)
        if (auto& key = m_ledger[job.output]; key != job.key || !fs::exists(m_folder / job.output)) {
            key = std::string(unfinished);
            due.push_back(&job);
        }
    // Saved before the work too, so that an interrupted run leaves no new file under an old key.
    saveLedger();
    if (due.empty())
        return true;

    std::vector<std::string> errors(due.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // Each index goes to exactly one worker, which makes writing to errors[i] free of races.
        for (size_t i = next++; i < due.size(); i = next++)
            try {
                run(*due[i]);
            } catch (const std::exception& error) {
                errors[i] = due[i]->place + ": " + due[i]->output + ": " + error.what();
            }
    };
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::jthread(work);
    // Destroying the threads joins them; the errors may be read only after this.
    workers.clear();

    size_t made = 0;
    for (size_t i = 0; i < due.size(); ++i)
        if (errors[i].empty()) {
            m_ledger[due[i]->output] = due[i]->key;
            ++made;
        } else {
            std::cerr << errors[i] << '\n';
        }
    saveLedger();
    std::cout << "baked " << made << " of " << jobs.size() << " files\n";
    return made == due.size();
}

void Oven::removeStale(const std::vector<Job>& jobs, const Selection& selected)
{
    std::map<std::string, const Job*> wanted;
    // Two jobs for one output throw here, before any file is removed.
    for (const Job& job : jobs)
        if (const auto [first, isNew] = wanted.emplace(job.output, &job); !isNew)
            throw std::runtime_error(job.place + ": " + job.output + " is also made by " + first->second->place);
    // Outputs outside the selection stay, as this run cannot tell whether they are still wanted.
    std::erase_if(m_ledger, [&](const auto& entry) {
        const bool stale = selected(entry.first) && !wanted.contains(entry.first);
        if (stale)
            fs::remove(m_folder / entry.first);
        return stale;
    });
}

void Oven::run(const Job& job) const
{
    auto bytes = m_store.find(job.key);
    if (!bytes) {
        bytes = job.make();
        m_store.keep(job.key, *bytes);
    }
    writeFile(m_folder / job.output, *bytes);
}

void Oven::saveLedger() const
{
    std::string text;
    for (const auto& [output, key] : m_ledger)
        text.append(key).append(" ").append(output).append("\n");
    if (text != readFile(m_folder / ledgerName))
        writeFile(m_folder / ledgerName, text);
}

} // namespace bake
