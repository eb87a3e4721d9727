// Playing time from MPEG frame headers: every version and layer, tags, and damaged streams.
#include "platform/mp3_length.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/sound/asset_files.h"

namespace {

using Header = std::array<uint8_t, 4>;

pf::Mp3Length lengthOf(const std::string& bytes) {
    // The span only views the string, so bytes has to outlive the call; a temporary passed to
    // lengthOf does.
    return pf::mp3Length(std::as_bytes(std::span(bytes)));
}

// A frame whose header is `h` and whose body is silence, `size` bytes in all.
std::string frame(Header h, size_t size) {
    std::string f(size, '\0');
    for (size_t i = 0; i < 4; ++i) f[i] = static_cast<char>(h[i]);
    return f;
}

std::string frames(Header h, size_t size, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += frame(h, size);
    return s;
}

std::string id3v2(size_t bodySize, uint8_t flags = 0) {
    std::string tag = "ID3";
    tag += '\x04';
    // Appended as a char: in a string literal this zero byte would read as the end of the text and
    // add nothing.
    tag += '\x00';
    tag += static_cast<char>(flags);
    // The size goes out as four groups of seven bits, highest first, with the top bit of each byte
    // clear: 300 is 2 × 128 + 44 and becomes 0, 0, 2, 44.
    for (int shift : {21, 14, 7, 0}) tag += static_cast<char>((bodySize >> shift) & 0x7F);
    // Flag 0x10 announces a ten-byte footer, which the size field does not count.
    tag += std::string(bodySize + ((flags & 0x10) ? 10 : 0), 'x');
    return tag;
}

// Frame sizes as the standard gives them: 144 (72 for MPEG-2 layer III) × bit rate / rate,
// plus padding; layer I in four-byte slots of 12 × bit rate / rate.
struct Kind {
    const char* what;
    Header header;
    size_t bytes;
    // Samples per channel in one frame, which therefore lasts 1000 × samples / rate ms: 1152 at
    // 44100 gives about 26.1.
    int samples;
    int rate;
};

// 144 × 128000 / 44100 is 417.96; the fraction is dropped, giving 417, and a padded frame has 418.
const Kind kMpeg1Layer3{
    "MPEG-1 layer III, 128 kbit/s, 44.1 kHz", {0xFF, 0xFB, 0x90, 0x00}, 417, 1152, 44100};
const Kind kMpeg2Layer3{
    "MPEG-2 layer III, 64 kbit/s, 22.05 kHz", {0xFF, 0xF3, 0x80, 0x00}, 208, 576, 22050};

TEST(Mp3Length, CountsFramesOfEveryVersionAndLayer) {
    const Kind kinds[] = {
        kMpeg1Layer3,
        {"MPEG-1 layer III, padded", {0xFF, 0xFB, 0x92, 0x00}, 418, 1152, 44100},
        kMpeg2Layer3,
        {"MPEG-2.5 layer III, 8 kbit/s, 8 kHz", {0xFF, 0xE3, 0x18, 0x00}, 72, 576, 8000},
        {"MPEG-1 layer II, 192 kbit/s, 48 kHz", {0xFF, 0xFD, 0xA4, 0x00}, 576, 1152, 48000},
        {"MPEG-1 layer I, 32 kbit/s, 32 kHz", {0xFF, 0xFF, 0x18, 0x00}, 48, 384, 32000},
        {"MPEG-1 layer III with CRC", {0xFF, 0xFA, 0x90, 0x00}, 417, 1152, 44100},
    };
    for (const Kind& k : kinds) {
        const auto r = lengthOf(frames(k.header, k.bytes, 10));
        EXPECT_EQ(r.error, "") << k.what;
        EXPECT_EQ(r.frames, 10) << k.what;
        EXPECT_DOUBLE_EQ(r.ms, 10 * 1000.0 * k.samples / k.rate) << k.what;
    }
}

TEST(Mp3Length, TheSeekHeaderFrameHoldsNoAudio) {
    struct Case {
        const char* what;
        Kind kind;
        // Offset of the tag in the frame: the 4-byte header plus the side information, 32 bytes
        // for MPEG-1 stereo and 9 for MPEG-2 mono, so 36 and 13. VBRI sits at 36 whatever the
        // channels.
        size_t at;
        const char* tag;
    };
    const Case cases[] = {
        {"Xing, MPEG-1 stereo", kMpeg1Layer3, 36, "Xing"},
        {"Info, MPEG-1 stereo", kMpeg1Layer3, 36, "Info"},
        {"VBRI", kMpeg1Layer3, 36, "VBRI"},
        {"Xing, MPEG-2 mono", {"", {0xFF, 0xF3, 0x80, 0xC0}, 208, 576, 22050}, 13, "Xing"},
    };
    for (const Case& c : cases) {
        std::string first = frame(c.kind.header, c.kind.bytes);
        first.replace(c.at, 4, c.tag);
        const auto r = lengthOf(first + frames(c.kind.header, c.kind.bytes, 4));
        EXPECT_EQ(r.error, "") << c.what;
        // Five frames go in and four are counted, since the first only describes the stream.
        EXPECT_EQ(r.frames, 4) << c.what;
    }
}

TEST(Mp3Length, SkipsTagsAndPadding) {
    const std::string audio = frames(kMpeg1Layer3.header, kMpeg1Layer3.bytes, 3);
    const std::string id3v1 = "TAG" + std::string(125, ' ');
    const std::pair<const char*, std::string> cases[] = {
        {"ID3v2 in front", id3v2(300) + audio},
        {"ID3v2 with a footer", id3v2(40, 0x10) + audio},
        {"two ID3v2 tags", id3v2(10) + id3v2(20) + audio},
        {"zero padding after the tag", id3v2(10) + std::string(64, '\0') + audio},
        {"ID3v1 at the end", audio + id3v1},
        {"APE tag at the end", audio + "APETAGEX" + std::string(24, 'a')},
        {"zero padding at the end", audio + std::string(100, '\0')},
    };
    for (const auto& [what, bytes] : cases) {
        const auto r = lengthOf(bytes);
        EXPECT_EQ(r.error, "") << what;
        EXPECT_EQ(r.frames, 3) << what;
    }
}

TEST(Mp3Length, RefusesWhatIsNotAWholeStream) {
    const Header h = kMpeg1Layer3.header;
    const size_t n = kMpeg1Layer3.bytes;
    const std::string three = frames(h, n, 3);
    std::string xingOnly = frame(h, n);
    xingOnly.replace(36, 4, "Xing");
    std::string badTagSize = id3v2(10) + three;
    // Byte 7 is one of the four size bytes, 6 to 9, whose top bit must be clear.
    badTagSize[7] = '\x80';
    // The whole frames take 417 bytes each, so the third starts at byte 834. It is cut once inside
    // its body and once inside its header, with the same error. A bad first header is refused even
    // though three good frames follow it.
    const std::pair<std::string, std::string> cases[] = {
        {"", "empty file"},
        {"just some text, long enough to look at", "not an MPEG audio file"},
        {frame({0xFF, 0xFB, 0x00, 0x00}, n) + three, "not an MPEG audio file"},  // free format
        {frame({0xFF, 0xFB, 0xF0, 0x00}, n) + three, "not an MPEG audio file"},  // bad bit rate
        {frame({0xFF, 0xFB, 0x9C, 0x00}, n) + three, "not an MPEG audio file"},  // bad rate
        {frame({0xFF, 0xEB, 0x90, 0x00}, n) + three, "not an MPEG audio file"},  // bad version
        {three.substr(0, 2 * n + 100), "frame at byte 834 is cut short"},
        {three.substr(0, 2 * n + 2), "frame at byte 834 is cut short"},
        {frames(h, n, 2) + "junk" + three, "damaged: no frame header at byte 834"},
        {frames(h, n, 2) + frame(kMpeg2Layer3.header, kMpeg2Layer3.bytes),
         "frame at byte 834 changes the stream's format"},
        {id3v2(10), "no MPEG audio frames"},
        {id3v2(10).substr(0, 8), "ID3v2 tag cut short"},
        {id3v2(5000).substr(0, 200) + three, "ID3v2 tag runs past the end of the file"},
        {badTagSize, "damaged ID3v2 tag size"},
        {xingOnly, "no audio frames after the header frame"},
    };
    for (const auto& [bytes, error] : cases) {
        const auto r = lengthOf(bytes);
        EXPECT_EQ(r.error, error) << "for " << bytes.size() << " bytes";
        // A refused stream reports no time, not even for the good frames before the damage.
        EXPECT_EQ(r.ms, 0);
    }
}

TEST(Mp3Length, CommittedSoundsLastWhatSoxSays) {
    // soxi -D of the committed files; a frame of 1152 samples at 44.1 kHz is 26.1 ms.
    const std::pair<const char*, double> cases[] = {
        {"sesler/madde/17.mp3", 156.009},       {"sesler/madde/05.mp3", 1592.993},
        {"sesler/pain/02.mp3", 679.002},        {"sesler/madde/35.mp3", 1540.998},
        {"sesler/backSound/01.mp3", 75049.002},
    };
    for (const auto& [path, soxMs] : cases) {
        const std::string bytes = sound_test::fileBytes(sound_test::assetDir() / path);
        // fileBytes gives an empty string for a file it cannot open, so a missing file stops here
        // under its own name.
        ASSERT_FALSE(bytes.empty()) << path;
        const auto r = lengthOf(bytes);
        EXPECT_EQ(r.error, "") << path;
        EXPECT_NEAR(r.ms, soxMs, 1000.0 * 1152 / 44100) << path;
    }
}

// A level lasts minutes: a loop shorter than one would be heard going round and round.
TEST(Mp3Length, EveryBackgroundLoopLastsOverAMinute) {
    for (int track = 1; track <= 11; ++track) {
        char path[32];
        std::snprintf(path, sizeof path, "sesler/backSound/%02d.mp3", track);
        const auto r = lengthOf(sound_test::fileBytes(sound_test::assetDir() / path));
        EXPECT_EQ(r.error, "") << path;
        EXPECT_GE(r.ms, 60000) << path;
    }
}

TEST(Mp3Length, EveryCutOfARealFileIsRefusedOrShorter) {
    const std::string whole = sound_test::fileBytes(sound_test::assetDir() / "sesler/madde/23.mp3");
    const double full = lengthOf(whole).ms;
    // If the whole file were refused, its time would be 0 and the loop below would prove nothing.
    ASSERT_GT(full, 0);
    for (size_t cut = 0; cut < whole.size(); cut += 97) {
        const auto r = lengthOf(whole.substr(0, cut));
        // A cut that leaves only whole frames may pass, but must then play for less than the full
        // file; any other cut has to give an error and 0 ms. Cut 0 is the empty file.
        EXPECT_TRUE(r.error.empty() ? r.ms < full : r.ms == 0) << "cut at " << cut;
    }
}

}  // namespace
