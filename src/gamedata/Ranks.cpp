/*
 * Keeps the military ranks in a constant table, where a rank's level is its index and both columns
 * rise from row to row.
 */
#include "gamedata/Ranks.h"

namespace quarn::gamedata {

namespace {

constexpr RankRow Ranks[] = {
    {0, 0},        {2, 451},      {4, 3409},     {5, 7402},       {7, 12793},      {8, 20070},      {10, 29895},
    {12, 43158},   {14, 61063},   {17, 85235},   {20, 117867},    {23, 161921},    {26, 221393},    {30, 301680},
    {34, 410068},  {39, 556392},  {45, 753929},  {51, 1020604},   {58, 1380616},   {65, 1866632},   {72, 2522753},
    {80, 3408516}, {88, 4604297}, {96, 6906446}, {105, 10359668}, {115, 15539502}, {125, 23309253}, {135, 34963880},
};

} // namespace

std::span<const RankRow> ranks()
{
    return Ranks;
}

const RankRow* findRank(int level)
{
    // The table has 28 rows, so 0 and 27 are found, while -1 and 28 give null.
    return level >= 0 && level < std::ssize(Ranks) ? &Ranks[level] : nullptr;
}

} // namespace quarn::gamedata
