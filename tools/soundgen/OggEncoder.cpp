/*
 * Drives libvorbis and libogg through one whole encode: setup, three header packets, audio in
 * chunks, then teardown. Samples go into the analysis state, come out as blocks, become packets
 * through the bitrate manager, and are gathered into pages that are appended to the output. An
 * empty write ends the input, and the loop runs on until the last page is out.
 */
#include "OggEncoder.h"

#include <vorbis/vorbisenc.h>

#include <stdexcept>

namespace snd {
namespace {

// Header and body are separate buffers owned by the Ogg stream and valid only until its next call,
// so both are copied at once.
void append(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> OggEncoder::encode(const std::vector<const Signal*>& channels, int serial,
                                        float quality) {
    const int nch = int(channels.size());
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, nch, kRate, quality) != 0) {
        // Only the info struct is set up at this point, so it is all there is to release before
        // throwing.
        vorbis_info_clear(&vi);
        throw std::runtime_error("vorbis encoder refused the settings");
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", "Marsh Guard effect");

    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);

    std::vector<uint8_t> out;
    ogg_packet header, comments, codebooks;
    // Vorbis requires these three packets first and in this order: identification, comments,
    // codebooks.
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    // The headers must end a page of their own so audio starts on a fresh page.
    while (ogg_stream_flush(&os, &page) != 0) append(out, page);

    const size_t total = channels[0]->size();
    const size_t chunk = 1024;
    size_t done = 0;
    bool eos = false;
    while (!eos) {
        // 2500 samples go in as 1024, 1024 and 452, then a last pass with n = 0 signals the end.
        const size_t n = std::min(chunk, total - done);
        if (n > 0) {
            float** buf = vorbis_analysis_buffer(&vd, int(n));
            for (int c = 0; c < nch; ++c)
                for (size_t i = 0; i < n; ++i) buf[c][i] = (*channels[size_t(c)])[done + i];
        }
        vorbis_analysis_wrote(&vd, int(n));  // 0 marks the end of the stream
        done += n;
        // Blocks overlap and vary in size, so one chunk may yield none or several.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet) == 1) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) {
                    append(out, page);
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
        // pageout holds back a partly filled page, so whatever remains is forced out here. Setting
        // eos afterwards ends the loop even if no page carried the end flag.
        if (n == 0 && !eos) {
            while (ogg_stream_flush(&os, &page) != 0) {
                append(out, page);
                if (ogg_page_eos(&page)) eos = true;
            }
            eos = true;
        }
    }

    // Teardown runs in reverse order of setup, because the block and the analysis state refer to
    // the info struct.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

}  // namespace snd
