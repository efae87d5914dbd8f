/*
 * Keeps ids and texts in two parallel lists, with an index from each id to its first position.
 */
#include "game/lang/Locale.h"

namespace quarn {

void Locale::addString(std::string stringID, std::string text)
{
    // This has to run before the id is moved away and before the lists grow, while the size is
    // still the new entry's position. An id already present keeps its old position.
    m_firstIndex.try_emplace(stringID, m_ids.size());
    m_ids.push_back(std::move(stringID));
    m_strs.push_back(std::move(text));
}

void Locale::addStrings(const std::vector<std::string>& list)
{
    // A last id without a text is ignored.
    for (std::size_t i = 0; i + 1 < list.size(); i += 2)
        addString(list[i], list[i + 1]);
}

std::string Locale::fill(std::string_view text, std::initializer_list<std::string> arguments)
{
    std::string result;
    const std::string* argument = arguments.begin();
    // "a%arg%b" splits into a and b; the arguments 1 and 2 then give "a1b2".
    for (const std::string& piece : split(text, "%arg%")) {
        result += piece;
        if (argument != arguments.end())
            result += *argument++;
    }
    return result;
}

const std::string* Locale::find(std::string_view stringID) const
{
    const auto found = m_firstIndex.find(stringID);
    return found == m_firstIndex.end() ? nullptr : &m_strs[found->second];
}

} // namespace quarn
