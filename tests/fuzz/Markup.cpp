#include "runtime/core/Strings.h"
#include "runtime/text/MarkupParser.h"

#include <cstdint>
#include <cstdlib>

using namespace quarn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static const StyleSheet sheet{{"body", {.size = 26}}, {"a", {.underline = true}}, {".x", {.color = 1}}};

    // Any markup gives runs that cover its text exactly.
    const StyledText parsed = parseMarkup(Markup::trusted(bytes), sheet);
    if ((parsed.runs.empty() ? 0 : parsed.runs.back().end) != parsed.characters.size())
        std::abort();

    // Any plain text comes back as it was, in one style and without a link.
    if (parseMarkup(Markup(bytes), sheet) != StyledText::plain(decodeUtf8(bytes)))
        std::abort();
    return 0;
}
