// Checks a screenshot: its size, that it is not blank, and optionally the colour of regions.
//   png_check FILE [--size WxH] [--min-colours N]
//             [--mean X Y W H RRGGBB TOL]   region's mean colour within TOL of RRGGBB per channel
//             [--distinct X Y W H N]        region holds at least N distinct colours (text, art)
// Regions are in pixels from the top-left. Exit 0 when every check holds, 1 when one fails,
// 2 when the arguments or the file are unusable.
#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The decoded file as packed RGB, three bytes a pixel, released through stb's free function.
struct Image {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};
    // Returns the pixel as 0xRRGGBB, the same layout as the command line's RRGGBB. It does not
    // check the position; main tests regions with Inside before any pixel is read.
    unsigned Pixel(int x, int y) const {
        const unsigned char* p = pixels.get() + (static_cast<size_t>(y) * width + x) * 3;
        return (unsigned(p[0]) << 16) | (unsigned(p[1]) << 8) | p[2];
    }
};

struct Region {
    int x, y, w, h;
    bool Inside(const Image& im) const {
        // The far edge may touch the border: x 1180 with w 100 fits a width of 1280. Requiring a
        // positive size also keeps CheckMean from dividing by zero.
        return x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= im.width && y + h <= im.height;
    }
};

// Counts failed checks for the exit status. Region and colour failures do not stop the run, so one
// call can report several.
int failures = 0;

void Fail(const std::string& what) {
    std::fprintf(stderr, "png_check: FAIL: %s\n", what.c_str());
    ++failures;
}

int DistinctColours(const Image& im, const Region& r) {
    std::set<unsigned> colours;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            colours.insert(im.Pixel(x, y));
    return static_cast<int>(colours.size());
}

// Compares channel by channel and reports a region at most once, with all three means in the
// message.
void CheckMean(const Image& im, const Region& r, unsigned expected, int tolerance) {
    double sum[3] = {0, 0, 0};
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            unsigned p = im.Pixel(x, y);
            sum[0] += (p >> 16) & 0xff;
            sum[1] += (p >> 8) & 0xff;
            sum[2] += p & 0xff;
        }
    double n = static_cast<double>(r.w) * r.h;
    // Adding 0.5 rounds to the nearest level, so a mean of 127.5 counts as 128.
    int mean[3] = {int(sum[0] / n + 0.5), int(sum[1] / n + 0.5), int(sum[2] / n + 0.5)};
    int want[3] = {int((expected >> 16) & 0xff), int((expected >> 8) & 0xff), int(expected & 0xff)};
    // The tolerance is inclusive: wanting 80 hex (128) with a tolerance of 5 accepts 123 to 133.
    for (int c = 0; c < 3; ++c)
        if (std::abs(mean[c] - want[c]) > tolerance) {
            char msg[160];
            std::snprintf(msg, sizeof msg,
                          "region %d,%d %dx%d has mean colour %02X%02X%02X, wanted %06X +-%d", r.x,
                          r.y, r.w, r.h, mean[0], mean[1], mean[2], expected, tolerance);
            Fail(msg);
            return;
        }
}

// Returns the exit status for bad arguments, so main can print the help and leave in one
// statement.
int Usage() {
    std::fputs(
        "usage: png_check FILE [--size WxH] [--min-colours N] [--mean X Y W H RRGGBB TOL] "
        "[--distinct X Y W H N]\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    Image im;
    int channels = 0;
    im.pixels.reset(stbi_load(argv[1], &im.width, &im.height, &channels, 3));
    if (!im.pixels) {
        std::fprintf(stderr, "png_check: cannot read %s: %s\n", argv[1], stbi_failure_reason());
        return 2;
    }
    // These hold when the options are absent, so the size and the colour count are checked on
    // every run.
    int wantW = 1280, wantH = 720, minColours = 8;
    std::vector<std::string> args(argv + 2, argv + argc);
    // at() throws when a value is missing and stoi when it is not a number; the catch below turns
    // both into the usage message.
    auto number = [&](size_t i) { return std::stoi(args.at(i)); };
    try {
        // Size first: the region checks assume it.
        for (size_t i = 0; i < args.size(); ++i)
            if (args[i] == "--size" &&
                std::sscanf(args.at(i + 1).c_str(), "%dx%d", &wantW, &wantH) != 2)
                return Usage();
        // A wrong size ends the run at once, as the regions were chosen for the wanted size.
        if (im.width != wantW || im.height != wantH) {
            Fail("size is " + std::to_string(im.width) + "x" + std::to_string(im.height) +
                 ", wanted " + std::to_string(wantW) + "x" + std::to_string(wantH));
            return 1;
        }
        // Each branch leaves i on the last value it used, and the loop's own step then reaches the
        // next option.
        for (size_t i = 0; i < args.size(); ++i) {
            if (args[i] == "--size") {
                ++i;
            } else if (args[i] == "--min-colours") {
                // Only stored here and compared after the loop, so the option's position does not
                // matter.
                minColours = number(++i);
            } else if (args[i] == "--mean" || args[i] == "--distinct") {
                Region r{number(i + 1), number(i + 2), number(i + 3), number(i + 4)};
                if (!r.Inside(im)) {
                    std::fprintf(stderr, "png_check: region outside the image\n");
                    // A region that does not fit is an unusable argument, not a failed check,
                    // hence 2 and not 1.
                    return 2;
                }
                if (args[i] == "--mean") {
                    // Read as hexadecimal: FF8000 gives red 255, green 128, blue 0.
                    unsigned rgb = static_cast<unsigned>(std::stoul(args.at(i + 5), nullptr, 16));
                    CheckMean(im, r, rgb, number(i + 6));
                    i += 6;
                } else {
                    int want = number(i + 5), have = DistinctColours(im, r);
                    if (have < want)
                        Fail("region " + std::to_string(r.x) + "," + std::to_string(r.y) + " has " +
                             std::to_string(have) + " colours, wanted at least " +
                             std::to_string(want));
                    i += 5;
                }
            } else {
                return Usage();
            }
        }
    } catch (const std::exception&) {
        return Usage();
    }
    // Counts over the whole picture. A blank one has a single colour and fails the default minimum
    // of 8.
    int colours = DistinctColours(im, {0, 0, im.width, im.height});
    if (colours < minColours)
        Fail("only " + std::to_string(colours) + " distinct colours (blank?), wanted " +
             std::to_string(minColours));
    if (failures == 0) std::printf("png_check: %s ok (%d colours)\n", argv[1], colours);
    return failures == 0 ? 0 : 1;
}
