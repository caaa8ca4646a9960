#include "Mp3Encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "LameTag.h"

namespace snd {
namespace {

// "TAG", title, artist, album (30 bytes each), year (4), comment (30), genre (1).
void appendId3v1(std::vector<uint8_t>& out, const char* title) {
    uint8_t tag[128] = {};
    std::memcpy(tag, "TAG", 3);
    std::strncpy(reinterpret_cast<char*>(tag + 3), title, 30);
    std::memcpy(tag + 33, "Marsh Guard", 11);
    std::memcpy(tag + 63, "Marsh Guard", 11);
    tag[127] = 255;  // no genre
    out.insert(out.end(), tag, tag + 128);
}

constexpr size_t kPrime = 1152;  // one frame of context on each side of the loop

// The loop with its last kPrime samples before it and its first kPrime after it.
std::vector<float> primed(const Signal& s) {
    const std::vector<float>& v = s.samples();
    std::vector<float> out(v.end() - long(kPrime), v.end());
    out.insert(out.end(), v.begin(), v.end());
    out.insert(out.end(), v.begin(), v.begin() + long(kPrime));
    return out;
}

}  // namespace

std::vector<uint8_t> Mp3Encoder::encodeLoop(const Signal& left, const Signal& right, int kbps, const char* title) {
    if (left.size() < kPrime || right.size() != left.size()) throw std::runtime_error("loop too short or uneven");
    const std::vector<float> inL = primed(left), inR = primed(right);
    lame_global_flags* gf = lame_init();
    if (!gf) throw std::runtime_error("lame_init failed");
    lame_set_in_samplerate(gf, kRate);
    lame_set_out_samplerate(gf, kRate);
    lame_set_num_channels(gf, 2);
    lame_set_mode(gf, JOINT_STEREO);
    lame_set_brate(gf, kbps);
    lame_set_VBR(gf, vbr_off);
    lame_set_quality(gf, 2);
    lame_set_bWriteVbrTag(gf, 1);  // the "Info" frame with delay and padding
    lame_set_write_id3tag_automatic(gf, 0);
    if (lame_init_params(gf) < 0) {
        lame_close(gf);
        throw std::runtime_error("lame refused the settings");
    }

    std::vector<uint8_t> out;
    const size_t total = inL.size();
    const size_t chunk = 8192;
    std::vector<unsigned char> buf(size_t(1.25 * chunk) + 7200);
    for (size_t done = 0; done < total; done += chunk) {
        const size_t n = std::min(chunk, total - done);
        const int got = lame_encode_buffer_ieee_float(gf, inL.data() + done, inR.data() + done, int(n),
                                                      buf.data(), int(buf.size()));
        if (got < 0) throw std::runtime_error("lame encoding failed");
        out.insert(out.end(), buf.begin(), buf.begin() + got);
    }
    const int tail = lame_encode_flush(gf, buf.data(), int(buf.size()));
    if (tail < 0) throw std::runtime_error("lame flush failed");
    out.insert(out.end(), buf.begin(), buf.begin() + tail);

    // The tag frame was written empty at the start; fill it in now that the counts are known.
    std::vector<unsigned char> tag(4096);
    const size_t tagSize = lame_get_lametag_frame(gf, tag.data(), tag.size());
    if (tagSize == 0 || tagSize > out.size()) {
        lame_close(gf);
        throw std::runtime_error("lame gave no information tag");
    }
    std::copy(tag.begin(), tag.begin() + long(tagSize), out.begin());
    lame_close(gf);

    LameTag::Trim trim;
    if (!LameTag::read(out, trim)) throw std::runtime_error("lame wrote no delay and padding");
    LameTag::write(out, {trim.delay + int(kPrime), trim.padding + int(kPrime)});
    appendId3v1(out, title);
    return out;
}

}  // namespace snd
