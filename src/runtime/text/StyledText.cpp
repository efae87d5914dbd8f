/*
 * Keeps characters together with runs of equal style, where a run stores only the index at which
 * it ends. Appending skips empty text and lengthens the last run if format and link are the same,
 * so the ends of the runs rise strictly and the last one equals the number of characters. Slicing
 * and searching build on this.
 */
#include "runtime/text/StyledText.h"

#include <algorithm>

namespace quarn {

StyledText StyledText::plain(std::u32string_view characters)
{
    StyledText text;
    text.append(characters);
    return text;
}

namespace {

bool sameLink(const std::shared_ptr<const std::string>& left, const std::shared_ptr<const std::string>& right)
{
    return left == right || (left && right && *left == *right);
}

} // namespace

bool StyledText::Run::operator==(const Run& other) const
{
    return end == other.end && format == other.format && sameLink(link, other.link);
}

void StyledText::append(std::u32string_view more, const TextFormat& format,
                        const std::shared_ptr<const std::string>& link)
{
    if (more.empty())
        return;
    characters += more;
    if (!runs.empty() && runs.back().format == format && sameLink(runs.back().link, link))
        runs.back().end = characters.size();
    else
        runs.push_back({characters.size(), format, link});
}

void StyledText::appendSlice(const StyledText& source, std::size_t begin, std::size_t end, const TextFormat& format)
{
    end = std::min(end, source.characters.size());
    while (begin < end) {
        // Not null, since the index is below the length and the last run ends there. With runs
        // ending at 3 and 8, the slice from 2 to 6 is appended as 2 to 3 and 3 to 6.
        const Run& run = *source.runAt(begin);
        const std::size_t stop = std::min(run.end, end);
        append(std::u32string_view(source.characters).substr(begin, stop - begin), run.format.with(format), run.link);
        begin = stop;
    }
}

const StyledText::Run* StyledText::runAt(std::size_t index) const
{
    // An end is exclusive: with ends 3 and 8, index 3 belongs to the second run.
    const auto found = std::ranges::upper_bound(runs, index, {}, &Run::end);
    return found == runs.end() ? nullptr : &*found;
}

} // namespace quarn
