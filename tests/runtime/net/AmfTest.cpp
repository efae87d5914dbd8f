/*
 * Checks the AMF0 and AMF3 encoder and decoder against bytes written out by hand, against
 * malformed input and against two outside readers. Tables of samples pair a byte notation with the
 * value it stands for; some are tested both ways, others only in reading. Whole packets are tested
 * by a round trip and by cutting them at each length. The last two tests write files to a
 * temporary folder and run tshark and a Node script on them, so they depend on tools outside the
 * program.
 */
#include "runtime/net/Amf.h"

#include "runtime/core/Files.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"
#include "support/Folders.h"
#include "support/Json.h"

#include <gmock/gmock.h>

#include <iomanip>

namespace quarn::amf {
namespace {

using test::json;
using testing::HasSubstr;
using testing::ThrowsMessage;
using enum Version;

/// Hexadecimal bytes and 'quoted' words, separated by blanks.
std::string bytes(std::string_view notation)
{
    std::string result;
    // A quoted word gives its characters as they are and must not contain a blank, which would
    // split it. Other words are read two digits at a time, so \"0003 'a'\" becomes the bytes 00 03
    // 61.
    for (const std::string& word : split(notation, " ")) {
        if (word.starts_with('\''))
            result += word.substr(1, word.size() - 2);
        else
            for (std::size_t i = 0; i < word.size(); i += 2)
                result += static_cast<char>(std::stoi(word.substr(i, 2), nullptr, 16));
    }
    return result;
}

std::string repeated(std::string_view notation, int count)
{
    // Parsed once and then copied, as callers ask for 100,000 pieces.
    const std::string piece = bytes(notation);
    std::string result;
    while (count-- > 0)
        result += piece;
    return result;
}

struct Sample {
    Version version;
    std::string_view notation;
    Value value;
};

Value everyKind()
{
    // 5000000000 is too large for an AMF3 integer and has to travel as a double. The name occurs
    // twice, as key and as text, so that the second use can be a reference.
    return json("{'n': -2.5, 'big': 5000000000, 'name': '星核', 'rows': [{'name': '星核', 'on': true}, null, []]}")
        .set("when", Value::date(1e12))
        .set("mixed", Value::list({1, Value()}, {{"page", 3}}));
}

TEST(Amf, WritesAndReadsTheBytesOfTheFormat)
{
    // AMF3 integers have 29 bits, 7 to a byte, with the high bit meaning that more follow; a
    // fourth byte gives all 8 of its bits. So 128 is 81 00, and 0x200000 is the first to need four
    // bytes. From 1 << 28 upwards a number becomes a double. Empty strings stay out of the string
    // table, which is why the second 'a' is reference 0 although an empty one came first.
    const Sample samples[] = {
        {Amf0, "00 3FF8000000000000", 1.5},
        {Amf0, "01 01", true},
        {Amf0, "02 0003 '星'", "星"},
        {Amf0, "05", nullptr},
        {Amf0, "06", {}},
        {Amf0, "0B 4000000000000000 0000", Value::date(2)},
        {Amf0, "03 0001 'a' 05 0000 09", json("{'a': null}")},
        {Amf0, "0A 00000002 05 0100", json("[null, false]")},
        {Amf0, "08 00000001 0001 '0' 05 0001 'p' 0101 0000 09", Value::list({nullptr}, {{"p", true}})},
        {Amf3, "04 7F", 127},
        {Amf3, "04 8100", 128},
        {Amf3, "04 FFFF7F", 0x1FFFFF},
        {Amf3, "04 80C08000", 0x200000},
        {Amf3, "04 BFFFFFFF", (1 << 28) - 1},
        {Amf3, "05 41B0000000000000", 1 << 28},
        {Amf3, "04 FFFFFFFF", -1},
        {Amf3, "04 C0808000", -(1 << 28)},
        {Amf3, "08 01 4000000000000000", Value::date(2)},
        {Amf3, "09 09 01 06 01 06 03 'a' 06 01 06 00", json("['', 'a', '', 'a']")},
        {Amf3, "09 03 03 'p' 03 01 02", Value::list({false}, {{"p", true}})},
        {Amf3, "09 05 01 0A 0B 01 03 'a' 01 01 0A 01 00 02 01", json("[{'a': null}, {'a': false}]")},
    };
    for (const auto& [version, notation, value] : samples) {
        // The encoder must produce exactly these bytes, and the decoder must turn them back into
        // the same value.
        EXPECT_EQ(encode(value, version), bytes(notation)) << notation;
        EXPECT_EQ(decode(bytes(notation), version), value) << notation;
    }
}

TEST(Amf, ReadsWhatOnlyOthersWrite)
{
    // References count containers in the order they begin: in the second sample the outer list is
    // 0, the empty one 1 and the object 2, which 07 0002 repeats. The count of an AMF0 mixed array
    // is not relied on, as FFFFFFFF with one member shows. Marker 11 switches to AMF3 for one
    // value, but the string table lasts from one switch to the next. In 23 the low bits announce a
    // new object with new traits and the upper ones its 2 sealed members.
    const Sample samples[] = {
        {Amf0, "10 0001 'T' 0001 'a' 05 0000 09", json("{'a': null}")},
        {Amf0, "0A 00000003 0A 00000000 03 0001 'a' 05 0000 09 07 0002", json("[[], {'a': null}, {'a': null}]")},
        {Amf0, "08 FFFFFFFF 0001 '5' 0101 0000 09", Value::list({}, {{"5", true}})},
        {Amf0, "0F 00000004 '<a/>'", "<a/>"},
        {Amf0, "02 0003 'a' FF 'b'", "a\uFFFDb"},
        {Amf0, "0A 00000002 11 06 03 'a' 11 06 00", json("['a', 'a']")},
        // Sealed members; the same traits again; the second object again.
        {Amf3, "09 07 01 0A 23 03 'T' 03 'x' 03 'y' 0401 0402 0A 01 0403 06 02 0A 04",
         json("[{'x': 1, 'y': 2}, {'x': 3, 'y': 'x'}, {'x': 3, 'y': 'x'}]")},
        // Dates and XML count among the things that can be referred to.
        {Amf3, "09 09 01 08 01 4000000000000000 0B 03 'x' 08 02 0B 04",
         Value::list({Value::date(2), "x", Value::date(2), "x"})},
        {Amf3, "0C 05 01FF", json("[1, 255]")},
        {Amf3, "0D 03 00 FFFFFFFF", json("[-1]")},
        {Amf3, "0E 03 00 FFFFFFFF", json("[4294967295]")},
        {Amf3, "0F 03 01 3FF8000000000000", json("[1.5]")},
        {Amf3, "10 03 00 03 '*' 06 00", json("['*']")},
        {Amf3, "11 03 00 0407 03", json("{'7': true}")},
    };
    for (const auto& [version, notation, value] : samples)
        EXPECT_EQ(decode(bytes(notation), version), value) << notation;
}

TEST(Amf, PacketsSurviveTheTripAndEveryTruncationIsAnError)
{
    for (const Version version : {Amf0, Amf3}) {
        // The second message would refer into the first if the tables were not begun afresh.
        const std::string whole =
            encodePacket({version, {{"h", true, "星核"}}, {{"a.b", "/1", "other"}, {"c.d", "/2", everyKind()}}});
        const Packet packet = decodePacket(whole);
        EXPECT_EQ(packet.version, version);
        EXPECT_EQ(packet.headers.at(0).value, "星核");
        EXPECT_EQ(packet.messages.at(1).target, "c.d");
        EXPECT_EQ(packet.messages.at(1).response, "/2");
        EXPECT_EQ(packet.messages.at(1).body, everyKind());
        // No proper prefix may pass for a packet, wherever the cut falls.
        for (std::size_t length = 0; length < whole.size(); ++length)
            EXPECT_THROW(decodePacket(whole.substr(0, length)), DecodeError) << length;

        // Longer than the 65,535 bytes that the 16-bit length of a plain AMF0 string can hold, so
        // the long form is needed.
        const Value longText = std::string(70'000, 'x');
        EXPECT_EQ(decode(encode(longText, version), version), longText);
        // NaN is not equal to itself, so the comparison used for other values would fail here.
        EXPECT_TRUE(std::isnan(decode(encode(NaN, version), version).number(NaN)));
    }
}

TEST(Amf, HostileBytesAreRefusedWithAReason)
{
    // Lists whose every item holds the one before it: once for depth without nesting, twice for size without bytes.
    const auto chain = [](int length, int copies) {
        std::string data = bytes("0A 000000") + static_cast<char>(length) + bytes("0A 00000000");
        // The outer list is reference 0 and its first item, an empty list, reference 1, so the
        // item at index refers to the one before it by the number index. With two copies the
        // contents double at each step, which makes about 2 to the 49th for a length of 50. Length
        // and index are written as one byte and must stay below 256.
        for (int index = 1; index < length; ++index) {
            data += bytes("0A 000000") + static_cast<char>(copies);
            for (int copy = 0; copy < copies; ++copy)
                data += bytes("07 00") + static_cast<char>(index);
        }
        return data;
    };
    // Includes the string marker, so it can stand as a list item. In the last case below, 7F
    // announces 63 items: this text and 62 references to it, 63 megabytes out of little more than
    // one.
    const std::string megabyteText = encode(std::string(1 << 20, 'x'), Amf3);

    // Each case gives the version, the bytes and a part of the expected message. Counts that
    // promise more than follows must fail as ending too early: BFFFFFF3 announces 16,777,215
    // sealed members with a single byte behind it. A container that refers to itself is refused,
    // since it could not be held as a plain value.
    const std::tuple<Version, std::string, std::string> cases[] = {
        {Amf0, bytes("0A FFFFFFFF 05"), "ends too early"},
        {Amf0, bytes("0C FFFFFFFF 'a'"), "too large"},
        {Amf0, bytes("04"), "unknown"},
        {Amf0, bytes("07 0000"), "reference to nothing"},
        {Amf0, bytes("03 0001 'a' 07 0000 0000 09"), "contains itself"},
        {Amf0, repeated("0A 00000001", 100'000), "too deeply"},
        {Amf0, chain(100, 1), "too deeply"},
        {Amf0, chain(50, 2), "too large"},
        {Amf3, bytes("12"), "unknown"},
        {Amf3, bytes("06 02"), "reference to nothing"},
        {Amf3, bytes("0A 05"), "reference to nothing"},
        {Amf3, bytes("09 03 01 09 00"), "contains itself"},
        {Amf3, bytes("0A 07 03 'T'"), "private encoding"},
        {Amf3, bytes("0A BFFFFFF3 01"), "ends too early"},
        {Amf3, repeated("09 03 01", 100'000), "too deeply"},
        {Amf3, bytes("09 7F 01") + megabyteText + repeated("06 00", 62), "too large"},
    };
    for (const auto& hostile : cases) {
        EXPECT_THAT([&] { decode(std::get<1>(hostile), std::get<0>(hostile)); },
                    ThrowsMessage<DecodeError>(HasSubstr(std::get<2>(hostile))))
            << "case " << &hostile - cases;
    }
    // The same chain with single references and half the length is accepted, so the limits concern
    // depth and total size, not references as such.
    EXPECT_EQ(decode(chain(50, 1), Amf0).size(), 50);
    // A gateway may answer with an error page, which has to end in the same kind of exception.
    EXPECT_THROW(decodePacket("<html><body>502 Bad Gateway</body></html>"), DecodeError);
}

TEST(Amf, APacketAnalyserReadsOurRequest)
{
    const Value args = json("[7.5, 'abc', true, {'kind': 'fleet', 'units': [3, null]}, 'end']");
    const std::string packet = encodePacket({.messages = {{"nebrath.loginService.DoLogin", "/1", args}}});
    // The HTTP head is needed because the analyser picks its AMF reader by the content type.
    const std::string request = concat("POST /gateway HTTP/1.1\r\nContent-Type: ", ContentType,
                                       "\r\nContent-Length: ", packet.size(), "\r\n\r\n", packet);
    std::ostringstream dump;
    // text2pcap expects an offset followed by bytes in hexadecimal; the whole request is one line
    // that begins at offset 0.
    dump << "000000" << std::hex << std::setfill('0');
    // Taken as unsigned, because a negative char would print as ffffff and its two digits.
    for (const unsigned char byte : request)
        dump << ' ' << std::setw(2) << int{byte};

    const test::TempDir folder;
    ASSERT_TRUE(files::writeAtomically(folder.path() + "/dump", dump.str() + '\n'));
    // The -T option wraps the bytes in TCP with port 80 as destination, so that tshark reads them
    // as HTTP. The separator is quoted to keep the shell from taking it for a pipe.
    const std::string command = concat("cd '", folder.path(), "' && text2pcap -q -T 40000,80 dump capture 2>errors",
                                       " && tshark -r capture -T fields -E 'separator=|' -e amf.message.target_uri",
                                       " -e amf.message.response_uri -e amf.number -e amf.boolean -e amf.string",
                                       " -e _ws.malformed >fields 2>errors");
    ASSERT_EQ(std::system(command.c_str()), 0) << files::read(folder.path() + "/errors").value_or("");
    // Values are grouped by kind, not by place, and the member names kind and units count as
    // strings. The last field reports malformed data and has to be empty.
    EXPECT_THAT(files::read(folder.path() + "/fields").value_or(""),
                testing::MatchesRegex(R"(nebrath.loginService.DoLogin\|/1\|7.5,3\|(1|True)\|abc,kind,fleet,units,end\|)"
                                      "\n"));
}

TEST(Amf, AnotherReaderReadsOurAmf3)
{
    if (!files::exists(concat(QUARN_NODE_MODULES, "/amfjs/package.json")))
        GTEST_SKIP() << "amfjs, which the build installs through npm, is not there";
    // The second column is the line the script prints for the value. JSON has no form for
    // undefined or dates, so these appear as small objects. The integers lie on both sides of each
    // change in encoded length and of the change to doubles at 268435456 and -268435457.
    const std::pair<Value, std::string_view> samples[] = {
        {json("[0, 127, 128, 2097151, 2097152, 268435455, 268435456, -1, -268435456, -268435457]"),
         "[0,127,128,2097151,2097152,268435455,268435456,-1,-268435456,-268435457]"},
        {json("[1.5, -0.25, 1e300, 4294967296]"), "[1.5,-0.25,1e+300,4294967296]"},
        {json("[true, false, null]"), "[true,false,null]"},
        {Value::list({Value(), nullptr}), R"([{"undefined":true},null])"},
        {json("['', '星辰大海', 'a', 'a', '星辰大海', '']"), R"(["","星辰大海","a","a","星辰大海",""])"},
        {Value::list({Value::date(1767225600000), "x", Value::date(1767225600000)}),
         R"([{"date":1767225600000},"x",{"date":1767225600000}])"},
        {json("[[1, [2, [3, []]]], []]"), "[[1,[2,[3,[]]]],[]]"},
        {json("{'name': '远航者', 'level': 3, 'pos': {'x': 1, 'y': 2}, '坐标': '1:100:4'}"),
         R"({"name":"远航者","level":3,"pos":{"x":1,"y":2},"坐标":"1:100:4"})"},
        {json("[{'a': 1, 'b': 'b'}, {'a': 2, 'b': 'a'}, {'b': 3}, {}]"),
         R"([{"a":1,"b":"b"},{"a":2,"b":"a"},{"b":3},{}])"},
    };
    const test::TempDir folder;
    std::string stream;
    for (const auto& sample : samples)
        stream += encode(sample.first, Amf3);
    ASSERT_TRUE(files::writeAtomically(folder.path() + "/values", stream));

    const std::string command =
        concat("NODE_PATH='", QUARN_NODE_MODULES, "' node '", test::sourceDir(), "/tests/runtime/net/amfjs/read.js' '",
               folder.path(), "/values' >'", folder.path(), "/read' 2>'", folder.path(), "/errors'");
    ASSERT_EQ(std::system(command.c_str()), 0) << files::read(folder.path() + "/errors").value_or("");
    const std::vector<std::string> read = split(files::read(folder.path() + "/read").value_or(""), "\n");
    // Stops the test if lines are missing, as the loop below reads by index.
    ASSERT_GE(read.size(), std::size(samples));
    for (std::size_t index = 0; index < std::size(samples); ++index)
        EXPECT_EQ(read[index], samples[index].second) << "sample " << index;
}

} // namespace
} // namespace quarn::amf
