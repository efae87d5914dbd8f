#include "game/view/common/ChatLines.h"

#include "game/model/ProxyUtils.h"
#include "runtime/core/Strings.h"

namespace quarn {

namespace {

/// Every new line has the whole list shaped again, which for thirty endless lines would take seconds. So each line may
/// have `OwnLength` characters, and beyond that all draw on one allowance, the newest first.
constexpr std::size_t OwnLength = 200;
constexpr std::size_t SharedLength = 10'000;

std::string shortened(const std::string& text, std::size_t& allowance)
{
    const std::u32string characters = decodeUtf8(text);
    const std::size_t kept = std::min(characters.size(), OwnLength + allowance);
    allowance -= kept - std::min(kept, OwnLength);
    return kept == characters.size() ? text : encodeUtf8(characters.substr(0, kept)) + "…";
}

std::string_view styleOf(const BasicObject* channel)
{
    const std::pair<const BasicObject*, std::string_view> styles[]{
        {Chat::ZONGHE(), "zonghe"}, {Chat::LEGION(), "legion"}, {Chat::PLAYER(), "player"}, {Chat::LABA(), "laba"}};
    for (const auto& [candidate, style] : styles) {
        if (candidate == channel)
            return style;
    }
    return "system";
}

Markup linkTo(const std::string& name)
{
    return Markup::link(name, Markup(name));
}

Markup speakerOf(const Chat& line)
{
    const std::string& from = line.getFromPlayer();
    const std::string& to = line.getToPlayer();
    const std::string me = ProxyUtils::getGameID();
    const bool isPrivate = line.getType() == Chat::PLAYER();

    if (from == me && isPrivate)
        return Markup(from) + "对" + linkTo(to) + "说：";
    if (from == me || line.getType() == Chat::SYSTEM())
        return Markup(from) + "：";
    if (isPrivate && to != me)
        return linkTo(from) + " 对" + to + " 说: ";
    return linkTo(from) + " : ";
}

} // namespace

Markup chatMarkup(std::span<const Ref<Chat>> lines)
{
    Markup markup;
    std::size_t allowance = SharedLength;
    for (std::size_t index = lines.size(); index-- > 0;) {
        const Chat& line = *lines[index];
        const Markup text =
            "[" + nameOf(line.getType()) + "]" + speakerOf(line) + shortened(line.getContent(), allowance);
        markup = Markup::span(styleOf(line.getType()), text) + "\n" + markup;
    }
    return Markup::trusted("<body>") + markup + Markup::trusted("</body>");
}

StyleSheet chatStyleSheet(const TextFormat& body, std::uint32_t loudspeakerColor)
{
    return {{"body", body},
            {".zonghe", {.color = 0xFF9900}},
            {".legion", {.color = 0x33CC66}},
            {".player", {.color = 0x936EFB}},
            {".laba", {.size = 24, .color = loudspeakerColor}},
            {"a", {.underline = true}}};
}

} // namespace quarn
