/*
 * Splits at the last "(" if the text ends with ")": "A(b)(c)" gives "A(b)" and "c".
 */
#include "game/view/rank/TitledName.h"

namespace quarn {

TitledName::TitledName(const std::string& text)
    : name(text)
{
    const std::size_t open = text.rfind('(');
    if (open == std::string::npos || !text.ends_with(')'))
        return;
    name = text.substr(0, open);
    title = text.substr(open + 1, text.size() - open - 2);
}

} // namespace quarn
