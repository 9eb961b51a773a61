/*
 * Encodes interleaved float samples and writes them to disk, either as a WAV file built by hand or
 * as an Ogg Vorbis stream through libvorbis. Both writers get their stream from Open, which
 * prepares the folder, and test it once more at the end, since a failed write leaves it in a
 * failed state. The sample rate is kRate from the effect synthesizer's header, so the renderers
 * and the files agree on it.
 */
#include "SoundWriter.hpp"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "EffectSynth.hpp"

namespace pimo::sound {

namespace {

// An error while creating the folders is not reported by itself; opening the file then fails and
// throws. A bare file name has no parent path and skips that step.
std::ofstream Open(const std::filesystem::path& file) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    return out;
}

}  // namespace

void WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int channels) {
    std::ofstream out = Open(file);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: of the 44 header bytes 36 remain, plus the
    // samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(kRate);
    // Bytes per second: stereo gives 44100 * 2 * 2 = 176400, with 4 bytes a frame in the next
    // field.
    u32(static_cast<std::uint32_t>(kRate * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    out.write("data", 4);
    u32(bytes);
    // Clamping comes before the conversion, as a value past full scale would not fit in 16 bits.
    // 1.0 becomes 32767 and -1.0 becomes -32767.
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    out.write(reinterpret_cast<const char*>(pcm.data()), static_cast<std::streamsize>(pcm.size() * 2));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void WriteOgg(const std::filesystem::path& file, const std::vector<float>& samples, int channels, float quality) {
    std::ofstream out = Open(file);
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, kRate, quality) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("libvorbis refuses the encoding settings");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "pimo-sound");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x50494d4f);  // a fixed serial keeps the build's output the same
    ogg_page page;
    ogg_packet packet;
    const auto writePage = [&] {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    };
    {
        ogg_packet header, headerComment, headerCode;
        // A Vorbis stream opens with these three packets in this order. Flushing them out
        // afterwards makes the audio begin on a page of its own.
        vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
        ogg_stream_packetin(&stream, &header);
        ogg_stream_packetin(&stream, &headerComment);
        ogg_stream_packetin(&stream, &headerCode);
        while (ogg_stream_flush(&stream, &page) != 0) writePage();
    }
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    constexpr std::size_t kChunk = 4096;
    bool ended = false;
    for (std::size_t at = 0; !ended;) {
        // 10000 frames go in as 4096, 4096 and 1808; the next round finds 0 left and tells the
        // encoder that the input is over. Empty input goes straight to that step.
        const std::size_t count = std::min(kChunk, frames - at);
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (std::size_t i = 0; i < count; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = samples[(at + i) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            at += count;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    writePage();
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
        // Pages are normally written once they are full or carry the end mark. If that mark has
        // not turned up after the last input, this writes what is left and ends the loop.
        if (count == 0 && !ended) {
            while (ogg_stream_flush(&stream, &page) != 0) writePage();
            ended = true;
        }
    }
    // Teardown runs from the users to what they use: the block before the encoder state, the info
    // last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace pimo::sound
