/*
 * Plans one job for each score in a folder and encodes the synthesised sound as Ogg Vorbis in
 * memory. Samples go to the encoder in chunks, its packets into an Ogg stream, and finished pages
 * onto the result string.
 */
#include "Sounds.h"

#include "Store.h"
#include "Synthesiser.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace bake {
namespace {

/// Raise it whenever the same score comes out differently.
constexpr const char* soundVersion = "1";
constexpr float quality = 0.5f;
constexpr size_t chunk = 4096;

std::string encodeVorbis(const Stereo& sound)
{
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, sampleRate, quality) != 0)
        throw std::runtime_error("the Vorbis encoder refuses its settings");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state encoder;
    vorbis_analysis_init(&encoder, &info);
    vorbis_block block;
    vorbis_block_init(&encoder, &block);
    ogg_stream_state stream;
    // A fixed serial number, so that the same sound gives the same bytes.
    ogg_stream_init(&stream, 1);

    std::string bytes;
    // The argument decides how eagerly pages are cut: pageout waits until a page is full, flush
    // also hands out a partly filled one.
    const auto takePages = [&](auto next) {
        for (ogg_page page; next(&stream, &page);) {
            bytes.append(page.header, page.header + page.header_len);
            bytes.append(page.body, page.body + page.body_len);
        }
    };
    // Takes the count of samples already placed in the encoder's buffer, then drains every block
    // and packet that is ready before asking for pages.
    const auto encode = [&](size_t count) {
        vorbis_analysis_wrote(&encoder, int(count));
        while (vorbis_analysis_blockout(&encoder, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&encoder, &packet);)
                ogg_stream_packetin(&stream, &packet);
        }
        takePages(ogg_stream_pageout);
    };

    ogg_packet headers[3];
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers)
        ogg_stream_packetin(&stream, &header);
    // Flushed so that the audio starts on a fresh page, as the Vorbis mapping to Ogg demands.
    takePages(ogg_stream_flush);
    for (size_t done = 0; done < sound[0].size(); done += chunk) {
        // The last chunk may be shorter. The left channel sets the length, so the right must be at
        // least as long.
        const size_t count = std::min(chunk, sound[0].size() - done);
        float** buffer = vorbis_analysis_buffer(&encoder, int(count));
        for (const int channel : {0, 1})
            std::copy_n(sound[channel].data() + done, count, buffer[channel]);
        encode(count);
    }
    encode(0); // Marks the end of the stream.

    // The block and the encoder refer to what was set up before them, so they are cleared in
    // reverse, info last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&encoder);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bytes;
}

} // namespace

std::vector<Job> planSounds(const fs::path& folder, const Selection& selected)
{
    std::vector<Job> jobs;
    if (!fs::is_directory(folder))
        return jobs;
    for (const auto& file : fs::directory_iterator(folder)) {
        const fs::path& path = file.path();
        const std::string output = "sound/" + path.stem().string() + ".ogg";
        if (path.extension() != ".xml" || !selected(output))
            continue;
        const Node root = Node::rootOf(path);
        // The score is parsed now, so mistakes show up during planning, and the closure owns its
        // Score. The digest covers the raw text, so even a changed comment bakes the sound again.
        jobs.push_back({output, root.place(), digest(soundVersion + root.source->text()),
                        [score = Score(root)] { return encodeVorbis(synthesise(score)); }});
    }
    return jobs;
}

} // namespace bake
