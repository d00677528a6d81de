// Clip loading: find the file, read just enough of it to know its length.
#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Resources.h"

namespace {

// Assembling the value byte by byte gives the same result on any host byte order and needs no
// alignment: 44 AC 00 00 reads as 0xAC44, 44100. The top byte is cast before the shift because
// p[3] would otherwise be a signed int, and 0x80 or more moved up 24 places would reach the sign
// bit.
uint32_t Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Le16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint64_t Le64(const unsigned char* p) {
    return Le32(p) | (static_cast<uint64_t>(Le32(p + 4)) << 32);
}

// A short read is not an error here: the buffer shrinks to the bytes that arrived, down to none,
// so callers must check the size before they index into it.
std::vector<unsigned char> ReadBytes(std::ifstream& in, std::streamoff from, size_t count) {
    std::vector<unsigned char> buf(count);
    // A read that ran into the end of the file leaves the stream failed, and later seeks and reads
    // would then do nothing.
    in.clear();
    in.seekg(from);
    in.read(reinterpret_cast<char*>(buf.data()), static_cast<std::streamsize>(count));
    buf.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
    return buf;
}

// RIFF/WAVE: walk the chunks for "fmt " and "data"; a data chunk longer than the file (a
// truncated download) counts only the bytes present.
bool ReadWav(std::ifstream& in, std::uintmax_t fileSize, AudioClip& clip) {
    auto head = ReadBytes(in, 0, 12);
    if (head.size() < 12 || std::memcmp(head.data(), "RIFF", 4) != 0 ||
        std::memcmp(head.data() + 8, "WAVE", 4) != 0)
        return false;
    uint32_t byteRate = 0;
    std::uintmax_t pos = 12;
    // Room for a whole chunk header also keeps `fileSize - (pos + 8)` below from wrapping under
    // zero.
    while (pos + 8 <= fileSize) {
        auto ch = ReadBytes(in, static_cast<std::streamoff>(pos), 8);
        if (ch.size() < 8) break;
        uint32_t size = Le32(ch.data() + 4);
        if (std::memcmp(ch.data(), "fmt ", 4) == 0) {
            auto fmt = ReadBytes(in, static_cast<std::streamoff>(pos + 8), 16);
            if (fmt.size() < 16) return false;
            clip.channels = Le16(fmt.data() + 2);
            clip.frequency = static_cast<int>(Le32(fmt.data() + 4));
            byteRate = Le32(fmt.data() + 8);
        } else if (std::memcmp(ch.data(), "data", 4) == 0) {
            // Still zero when no "fmt " chunk came before the data, or when it declared zero;
            // either way there is nothing to divide by.
            if (byteRate == 0) return false;
            // With 176400 bytes per second, a chunk declaring 352800 bytes lasts 2 seconds; if
            // only 88200 of them are in the file, the length is 0.5.
            std::uintmax_t present = std::min<std::uintmax_t>(size, fileSize - (pos + 8));
            clip.length = static_cast<float>(static_cast<double>(present) / byteRate);
            return true;
        }
        pos += 8 + size + (size & 1u);
    }
    return false;
}

// Ogg Vorbis: the sample rate is in the identification header on the first page, the total
// sample count is the granule position of the last page.
bool ReadOgg(std::ifstream& in, std::uintmax_t fileSize, AudioClip& clip) {
    // Fixed page header, the largest possible segment table and the 30-byte identification header,
    // so one read reaches every field used below.
    auto first = ReadBytes(in, 0, 27 + 255 + 30);
    if (first.size() < 28 || std::memcmp(first.data(), "OggS", 4) != 0) return false;
    // Byte 26 counts the segment table's entries, one byte each. With one entry the packet starts
    // at 28, the channel count is at 39 and the rate at 40.
    size_t body = 27 + first[26];
    if (first.size() < body + 16 || first[body] != 1 ||
        std::memcmp(first.data() + body + 1, "vorbis", 6) != 0)
        return false;
    clip.channels = first[body + 11];
    clip.frequency = static_cast<int>(Le32(first.data() + body + 12));
    // Rejects a zero rate, which is the divisor below, and rates too large for an int, which turn
    // negative in the cast.
    if (clip.frequency <= 0) return false;
    // An Ogg page is at most 65307 bytes, so when the file ends with a page, that page's start
    // lies inside this window.
    size_t tail = static_cast<size_t>(std::min<std::uintmax_t>(fileSize, 65536));
    auto end = ReadBytes(in, static_cast<std::streamoff>(fileSize - tail), tail);
    // Starts at the last offset where the tag and granule (14 bytes) still fit and walks
    // backwards, so the last usable page wins. A granule of 441000 at 44100 Hz gives 10 seconds.
    for (size_t i = end.size() >= 14 ? end.size() - 14 : 0;; --i) {
        // Granule -1: no packet ends on that page, so it tells no length; look further back.
        if (i + 14 <= end.size() && std::memcmp(end.data() + i, "OggS", 4) == 0 &&
            Le64(end.data() + i + 6) != ~uint64_t{0}) {
            uint64_t granule = Le64(end.data() + i + 6);
            clip.length = static_cast<float>(static_cast<double>(granule) / clip.frequency);
            return true;
        }
        // The index is unsigned, so the loop must leave at zero before the decrement wraps it.
        if (i == 0) break;
    }
    return false;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadResource(const std::string& path) {
    auto found = Resources::FindFile(path, {".wav", ".ogg"});
    if (!found) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = found->stem().string();
    clip->path = path;
    clip->file = *found;
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(*found, ec);
    std::ifstream in(*found, std::ios::binary);
    // The size is only used once `ec` is known to be clear. Anything not named exactly ".wav" goes
    // to the Ogg reader.
    bool ok = !ec && in &&
              (found->extension() == ".wav" ? ReadWav(in, size, *clip) : ReadOgg(in, size, *clip));
    // The clip is returned all the same, and its channels and frequency keep whatever the reader
    // had stored before giving up.
    if (!ok) {
        clip->length = 0.0f;
        Debug::LogWarning("AudioClip '" + path + "': cannot read the length from " +
                          found->filename().string());
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float length) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    // Negative lengths become 0, and so does NaN, because std::max returns its first argument when
    // the comparison is false.
    clip->length = std::max(0.0f, length);
    return clip;
}
