/*
 * Reads 16-bit samples out of WAV bytes and encodes them as an Ogg Vorbis file held in a string.
 * ParseWav walks the RIFF chunks and fills a Pcm; EncodeVorbis feeds that to the encoder in
 * blocks, moves the resulting packets into Ogg pages and appends each page to the output.
 * EncodeVorbis divides by the channel count, so it relies on the kind of Pcm that ParseWav
 * accepts.
 */
#include "tools/webassets/sound_convert.hpp"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstring>

namespace qw::webassets {
namespace {

// Reads little-endian whatever the host's byte order: 44 AC 00 00 in hex gives 44100. The caller
// must make sure that four bytes exist at the position.
std::uint32_t U32(const std::string& b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t U16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

// The page points into memory owned by the Ogg stream, which later calls on the stream may reuse,
// so its bytes are copied at once.
void Append(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header),
               static_cast<std::size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

}  // namespace

// On failure out may already hold the channels and rate of a rejected format, so it is meaningful
// only when the result is true.
bool ParseWav(const std::string& b, Pcm& out, std::string& error) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        error = "not a RIFF WAVE file";
        return false;
    }
    bool haveFormat = false;
    int bits = 0;
    std::size_t at = 12;
    // A chunk header takes 8 bytes, a four-letter id and a size; fewer bytes left over at the end
    // are ignored.
    while (at + 8 <= b.size()) {
        const std::string id = b.substr(at, 4);
        const std::size_t size = U32(b, at + 4);
        const std::size_t body = at + 8;
        // The loop condition ensures body is within the file, so this subtraction cannot wrap,
        // while body + size could where size_t has 32 bits.
        if (size > b.size() - body) {
            error = "chunk '" + id + "' runs past the end of the file";
            return false;
        }
        if (id == "fmt ") {
            // The last field read below, the bit depth, ends at byte 16 of the chunk.
            if (size < 16) {
                error = "the format chunk is too short";
                return false;
            }
            const int format = U16(b, body);
            out.channels = U16(b, body + 2);
            out.rate = static_cast<int>(U32(b, body + 4));
            bits = U16(b, body + 14);
            if (format != 1 || bits != 16 || out.channels < 1 || out.channels > 2 ||
                out.rate <= 0) {
                error = "only 16-bit PCM with one or two channels is converted (format " +
                        std::to_string(format) + ", " + std::to_string(bits) + " bits, " +
                        std::to_string(out.channels) + " channels)";
                return false;
            }
            haveFormat = true;
        } else if (id == "data") {
            // The frame size comes from the channel count, so the samples cannot be laid out
            // before the format is known.
            if (!haveFormat) {
                error = "the data chunk comes before the format chunk";
                return false;
            }
            const std::size_t frame = static_cast<std::size_t>(out.channels) * 2;
            // The division drops an incomplete last frame: 10 bytes of stereo make 10 / 4 = 2
            // frames, so 4 samples and 8 bytes are copied.
            out.samples.resize(size / frame * static_cast<std::size_t>(out.channels));
            std::memcpy(out.samples.data(), b.data() + body, out.samples.size() * 2);
            return true;
        }
        // RIFF pads odd chunks to an even length: a chunk at 12 with size 5 has its body at 20,
        // and the next one starts at 26.
        at = body + size + (size & 1);
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return false;
}

std::string EncodeVorbis(const Pcm& pcm, float quality, std::string& error) {
    vorbis_info info;
    vorbis_info_init(&info);
    // On refusal only info has been set up, so it alone is cleared.
    if (vorbis_encode_init_vbr(&info, pcm.channels, pcm.rate, quality) != 0) {
        vorbis_info_clear(&info);
        error = "the Vorbis encoder does not take " + std::to_string(pcm.channels) +
                " channels at " + std::to_string(pcm.rate) + " Hz";
        return {};
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);  // one stream per file: a fixed serial keeps output the same

    std::string out;
    ogg_page page;
    {
        ogg_packet header;
        ogg_packet headerComment;
        ogg_packet headerCode;
        // The three headers have to come first in the stream. Flushing them forces out their
        // pages, so that audio starts on a fresh page, as Ogg Vorbis requires.
        vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
        ogg_stream_packetin(&stream, &header);
        ogg_stream_packetin(&stream, &headerComment);
        ogg_stream_packetin(&stream, &headerCode);
        while (ogg_stream_flush(&stream, &page) != 0) Append(out, page);
    }

    const std::size_t frames = pcm.samples.size() / static_cast<std::size_t>(pcm.channels);
    constexpr std::size_t kChunk = 4096;
    std::size_t done = 0;
    bool wroteEnd = false;
    bool ended = false;
    while (!ended) {
        // Counts frames, not samples. 10000 frames go in as 4096, 4096 and 1808; the next pass
        // gives 0 and marks the end. An empty Pcm gets there on the first pass.
        const std::size_t n = std::min(kChunk, frames - done);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
            wroteEnd = true;
        } else {
            // The encoder wants one float array per channel, so the interleaved samples are split
            // up; dividing by 32768 maps them to -1 up to just below 1.
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (std::size_t i = 0; i < n; ++i)
                for (int c = 0; c < pcm.channels; ++c)
                    buffer[c][i] = pcm.samples[(done + i) * static_cast<std::size_t>(pcm.channels) +
                                               static_cast<std::size_t>(c)] /
                                   32768.f;
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        }
        // The encoder holds samples back until it has enough for a block, so one pass may yield no
        // blocks or several.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is taken here, because the bitrate manager receives the block and hands
            // out the finished packets below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                // Yields a page only once enough data has gathered or the stream has ended, which
                // keeps the page overhead low.
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    Append(out, page);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
        // Makes sure the loop finishes after the end was signalled, even if no page carried the
        // end-of-stream flag.
        if (wroteEnd && !ended) {
            // Everything is analysed: whatever the stream still holds is the last page.
            while (ogg_stream_flush(&stream, &page) != 0) Append(out, page);
            ended = true;
        }
    }
    // Cleared in the reverse order of setup, since the block refers to the dsp state and that to
    // info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace qw::webassets
