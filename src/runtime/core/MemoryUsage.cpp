#include "runtime/core/MemoryUsage.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace quarn {

namespace {

double megabytes(std::size_t bytes)
{
    return static_cast<double>(bytes) * 9.54e-7;
}

std::size_t residentBytes()
{
    std::size_t totalPages = 0;
    std::size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace

MemoryUsage MemoryUsage::measure()
{
    const auto heap = mallinfo2();
    return {megabytes(heap.uordblks + heap.hblkhd), megabytes(heap.fordblks), megabytes(residentBytes())};
}

void MemoryUsage::trim()
{
    malloc_trim(0);
}

} // namespace quarn
