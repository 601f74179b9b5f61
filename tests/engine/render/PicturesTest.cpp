#include <random>

#include <malloc.h>
#include <stb_image_write.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include "engine/render/Atlas.h"
#include "engine/render/Font.h"
#include "engine/render/ImageLibrary.h"
#include "engine/render/Qoi.h"
#include "support/SceneTest.h"

namespace {

using PicturesTest = SceneTest;

TEST_F(PicturesTest, QoiKeepsEveryPixelAndRefusesAFileCutShort) {
    // Steps of every size, and long runs, so that each operation of the format is used.
    Image image(300, 40);
    std::mt19937 random(1);
    Pixel pixel;
    for (int y = 0; y < image.Height(); ++y) {
        const auto step = [&](std::uint8_t& channel) {
            channel += static_cast<std::uint8_t>(random() % (1 + y * y / 8) - y / 2);
        };
        for (int x = 0; x < image.Width(); ++x) {
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) step(*channel);
            if (x % 97 == 96) step(pixel.a);
            image.At(x, y) = x % 50 == 49 && y > 1 ? image.At(x - 3, y) : pixel;
        }
    }
    const std::string bytes = EncodeQoi(image);
    EXPECT_TRUE(std::ranges::equal(Image::Decode(bytes).value().Pixels(), image.Pixels()));
    for (const long size : {0L, 10L, 30L, std::ssize(bytes) - 9})
        EXPECT_FALSE(Image::Decode(bytes.substr(0, size))) << size;
}

/// A picture of one kind, of any size, as a file holds it.
std::string Encoded(std::string_view kind, int width, int height) {
    const Image image(width, height, {10, 200, 30, 255});
    if (kind == "qoi") return EncodeQoi(image);
    std::string bytes;
    const auto write = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    const bool isWritten = kind == "png"
                               ? stbi_write_png_to_func(write, &bytes, width, height, 4, image.Pixels().data(), 0)
                               : stbi_write_jpg_to_func(write, &bytes, width, height, 4, image.Pixels().data(), 90);
    return isWritten ? bytes : std::string();
}

/// Of the same pixel, in kinds that the system's image library reads as well, and that the game does not.
std::vector<std::pair<const char*, std::string>> OtherKinds() {
    const std::string gif("GIF89a\1\0\1\0\x80\0\0\0\xff\0\xff\xff\xff!\xf9\4\1\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;",
                          43);
    std::string bmp(
        "BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\1\0\0\0\1\0\0\0\1\0\x18\0\0\0\0\0\4\0\0\0"
        "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x1e\xc8\x0a\0",
        58);
    const std::string tga("\0\0\2\0\0\0\0\0\0\0\0\0\1\0\1\0\x18\0\x1e\xc8\x0a", 21);
    const std::string ppm16 = std::string("P6 1 1 65535\n") + std::string("\x0a\0\xc8\0\x1e\0", 6);
    const std::string ppm = std::string("P6 1 1 255\n") + "\x0a\xc8\x1e";
    const std::string hdr = std::string("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 1 +X 1\n") + "\x10\x80\x20\x81";
    const std::string psd = std::string("8BPS\0\1\0\0\0\0\0\0\0\3\0\0\0\1\0\0\0\1\0\x08\0\3", 26) +
                            std::string(12, '\0') + std::string("\0\0\x0a\xc8\x1e", 5);
    return {{"GIF", gif}, {"BMP", bmp}, {"TGA", tga}, {"16-bit PPM", ppm16}, {"PPM", ppm}, {"HDR", hdr}, {"PSD", psd}};
}

TEST_F(PicturesTest, AShrunkPictureAveragesWhatEachOfItsPixelsCovers) {
    Image row(4, 1);
    const Pixel pixels[] = {{0, 0, 0, 255}, {60, 0, 0, 39}, {120, 0, 0, 201}, {240, 0, 0, 9}};
    std::ranges::copy(pixels, row.Pixels().begin());
    struct Case {
        int width, height;
        std::vector<Pixel> wanted;
    };
    const Case cases[] = {
        {4, 1, {std::begin(pixels), std::end(pixels)}},
        {2, 1, {{30, 0, 0, 147}, {180, 0, 0, 105}}},
        // Each of three covers one and a third: the first takes a third of the second, the second two thirds of it.
        {3, 1, {{15, 0, 0, 201}, {90, 0, 0, 120}, {210, 0, 0, 57}}},
        {1, 1, {{105, 0, 0, 126}}},
    };
    for (const auto& [width, height, wanted] : cases) {
        const Image shrunk = row.Shrunk(width, height);
        EXPECT_EQ(std::vector(shrunk.Pixels().begin(), shrunk.Pixels().end()), wanted) << width;
    }
    // Down as across, and a uniform picture stays as it was at any size.
    const Image column = Image(1, 4, {10, 20, 30, 40}).Shrunk(1, 3);
    EXPECT_EQ(std::vector(column.Pixels().begin(), column.Pixels().end()), std::vector(3, Pixel{10, 20, 30, 40}));
    for (const auto& [width, height] : {std::pair(5, 1), {4, 2}, {0, 1}, {1, 0}}) {
        EXPECT_THROW(row.Shrunk(width, height), std::invalid_argument) << width << " x " << height;
    }
}

// The largest texture is known from the header, before anything is decoded.
TEST_F(PicturesTest, OnlyPngJpegAndQoiAsLargeAsTheLargestTextureAreRead) {
    constexpr int Largest = Image::LargestTexture;
    for (const char* kind : {"png", "jpeg", "qoi"}) {
        for (const auto& [width, height] : {std::pair(Largest, 1), std::pair(1, Largest)}) {
            const auto image = Image::Decode(Encoded(kind, width, height));
            ASSERT_TRUE(image) << kind << " " << width << " x " << height;
            EXPECT_EQ(image->At(width - 1, height - 1).g, 200) << kind;
            EXPECT_FALSE(Image::Decode(Encoded(kind, width + (width > 1), height + (height > 1))))
                << kind << " one beyond " << width << " x " << height;
        }
    }
    for (const auto& [kind, bytes] : OtherKinds()) {
        EXPECT_FALSE(Image::Decode(bytes)) << kind;
        EXPECT_FALSE(Image::MeasureBytes(bytes)) << kind;
    }
}

// The kind is known from the first bytes, before the library is given them: it takes a JPEG behind a fill byte too.
TEST_F(PicturesTest, APictureIsReadOnlyIfItsFirstBytesNameItsKind) {
    const std::string padded = "\xff" + Encoded("jpeg", 4, 4);
    ASSERT_TRUE(ImageLibrary::Decode(padded));
    EXPECT_FALSE(Image::Decode(padded));
    EXPECT_FALSE(Image::MeasureBytes(padded));
}

// Whatever else the system's build of the library reads, ours does not, if given it straight.
TEST_F(PicturesTest, TheImageLibraryReadsPngAndJpegAlone) {
    for (const char* kind : {"png", "jpeg"}) {
        EXPECT_EQ(ImageLibrary::Measure(Encoded(kind, 3, 2)), (PixelRect{0, 0, 3, 2})) << kind;
        EXPECT_EQ(ImageLibrary::Decode(Encoded(kind, 3, 2)).value().At(2, 1).g, 200) << kind;
    }
    for (const auto& [kind, bytes] : OtherKinds()) {
        EXPECT_FALSE(ImageLibrary::Decode(bytes)) << kind;
        EXPECT_FALSE(ImageLibrary::Measure(bytes)) << kind;
    }
}

// A scan may name a Huffman table that the file never defines, which the library's reader then takes from its memory
// as it finds it: the same bytes give the same picture whatever that memory held before.
TEST_F(PicturesTest, AJpegWhoseScanNamesATableThatItNeverDefinedReadsTheSameWhateverTheMemoryHeld) {
    std::string bytes = Encoded("jpeg", 16, 16);
    const std::size_t scan = bytes.find("\xff\xda");
    ASSERT_NE(scan, std::string::npos);
    // After the marker and its length: the count of components, then each one's number and tables, DC and AC.
    const auto components = static_cast<std::size_t>(bytes.at(scan + 4));
    for (std::size_t component = 0; component < components; ++component) bytes.at(scan + 6 + 2 * component) = '\x33';
    const auto read = [&](int leftover) {
        // Whatever is allocated holds this byte's complement until it is written.
        mallopt(M_PERTURB, leftover);
        std::optional<Image> image = Image::Decode(bytes);
        mallopt(M_PERTURB, 0);
        return image ? std::vector<Pixel>(image->Pixels().begin(), image->Pixels().end()) : std::vector<Pixel>();
    };
    const std::vector<Pixel> fresh = read(0);
    for (const int leftover : {0x01, 0x55, 0x7f, 0xaa, 0xfe}) {
        EXPECT_TRUE(read(leftover) == fresh) << "with memory that held " << leftover;
    }
}

void AppendWord(std::string& bytes, std::uint32_t word) {
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>((word >> shift) & 0xff);
}

/// Picture data as a PNG stores it: `length` bytes, the rows of the picture and whatever comes after them, deflated.
/// Made a block at a time, so that a stream that inflates to gigabytes is made without holding them.
std::string Deflated(std::size_t length, const std::function<void(std::size_t at, std::string& block)>& fill) {
    z_stream stream{};
    deflateInit2(&stream, 1, Z_DEFLATED, 15, 9, Z_RLE);
    std::string out, block;
    std::array<unsigned char, 1 << 16> buffer{};
    for (std::size_t at = 0; at < length || block.empty();) {
        block.clear();
        fill(at, block);
        block.resize(std::min(block.size(), length - at));
        at += block.size();
        stream.next_in = reinterpret_cast<Bytef*>(block.data());
        stream.avail_in = static_cast<uInt>(block.size());
        const int flush = at >= length ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = buffer.data();
            stream.avail_out = buffer.size();
            deflate(&stream, flush);
            out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
        if (flush == Z_FINISH) break;
    }
    deflateEnd(&stream);
    return out;
}

/// The bytes of an interlaced picture's data, of its seven passes, for 8 bytes a pixel.
std::size_t InterlacedLength(std::size_t side) {
    constexpr std::array<std::array<std::size_t, 4>, 7> passes{
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    std::size_t length = 0;
    for (const auto& [x, y, dx, dy] : passes) length += (side - y + dy - 1) / dy * (1 + (side - x + dx - 1) / dx * 8);
    return length;
}

/// A PNG of the header given, with its picture data in one chunk.
std::string Png(std::uint32_t width, std::uint32_t height, int depth, int type, const std::string& data,
                bool isInterlaced = false) {
    std::string png("\x89PNG\r\n\x1a\n");
    const auto chunk = [&](std::string_view kind, const std::string& body) {
        AppendWord(png, static_cast<std::uint32_t>(body.size()));
        const std::string typed = std::string(kind) + body;
        png += typed;
        AppendWord(png, static_cast<std::uint32_t>(
                            crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
    };
    std::string header;
    AppendWord(header, width);
    AppendWord(header, height);
    header += {static_cast<char>(depth), static_cast<char>(type), 0, 0, static_cast<char>(isInterlaced)};
    chunk("IHDR", header);
    chunk("IDAT", data);
    chunk("IEND", "");
    return png;
}

/// A gray progressive JPEG of `side` a side: its DC in one scan, and then `scans` more of its AC coefficients, each of
/// which finds every block empty in a few bytes, as an honest one does for a flat picture.
std::string ProgressiveJpeg(int side, int scans) {
    std::string jpeg("\xff\xd8\xff\xdb\x00\x43\x00", 7);
    jpeg += std::string(64, '\x01');
    jpeg += std::string("\xff\xc2\x00\x0b\x08", 5);
    jpeg += {static_cast<char>(side >> 8), static_cast<char>(side & 0xff), static_cast<char>(side >> 8),
             static_cast<char>(side & 0xff)};
    jpeg += std::string("\x01\x01\x11\x00", 4);
    // One code each, of one bit: a DC difference of nothing, and a run of 2^14 and more empty blocks.
    for (const char* table : {"\x00", "\x10"}) {
        jpeg += std::string("\xff\xc4\x00\x14", 4) + std::string(table, 1) + '\x01' + std::string(15, '\0');
        jpeg += table[0] == 0 ? '\x00' : '\xe0';
    }
    const std::size_t blocks = static_cast<std::size_t>((side + 7) / 8) * static_cast<std::size_t>((side + 7) / 8);
    jpeg += std::string("\xff\xda\x00\x08\x01\x01\x00\x00\x00\x00", 10) + std::string((blocks + 7) / 8, '\0');
    // Code 0 and fourteen bits of 1: a run of 32,767 blocks, the longest, as often as it takes, padded with ones.
    std::string runs;
    std::uint32_t bits = 0;
    int count = 0;
    for (std::size_t covered = 0; covered < blocks; covered += 32767) {
        bits = bits << 15 | 0x3fff;
        for (count += 15; count >= 8; count -= 8) runs += static_cast<char>((bits >> (count - 8)) & 0xff);
    }
    if (count > 0) runs += static_cast<char>(((bits << (8 - count)) | ((1u << (8 - count)) - 1)) & 0xff);
    // A byte of all ones in a scan is followed by a zero.
    std::string stuffed;
    for (const char byte : runs) stuffed += byte == '\xff' ? std::string("\xff\x00", 2) : std::string(1, byte);
    for (int scan = 0; scan < scans; ++scan)
        jpeg += std::string("\xff\xda\x00\x08\x01\x01\x00\x01\x3f\x00", 10) + stuffed;
    return jpeg + "\xff\xd9";
}

/// What a decode took in a process of its own: the most memory that it held above what the process held before, and
/// processor seconds.
struct Cost {
    bool isDecoded = false;
    long kibibytes = 0;
    double seconds = 0;
};

Cost CostOf(const std::string& bytes) {
    int pipe[2];
    if (::pipe(pipe) != 0) return {};
    if (fork() == 0) {
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        const bool isDecoded = Image::Decode(bytes).has_value();
        getrusage(RUSAGE_SELF, &after);
        const auto seconds = [](const rusage& usage) {
            return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
        };
        const Cost cost{isDecoded, after.ru_maxrss - before.ru_maxrss, seconds(after) - seconds(before)};
        [[maybe_unused]] const ssize_t written = write(pipe[1], &cost, sizeof cost);
        _exit(0);
    }
    close(pipe[1]);
    Cost cost;
    [[maybe_unused]] const ssize_t read = ::read(pipe[0], &cost, sizeof cost);
    close(pipe[0]);
    wait(nullptr);
    return cost;
}

// At the largest size that the game reads, a picture made to cost its reader the most takes no more memory than the
// honest one that takes the most, and no more than a few times its time: the reader is held to what the header allows,
// and a JPEG to the scans that a picture needs.
TEST_F(PicturesTest, APictureCostsNoMoreThanItsSizeAllows) {
    constexpr int Side = Image::LargestTexture;
    const auto rows = [](std::size_t row, int depth) {
        return [row, depth](std::size_t at, std::string& block) {
            for (std::size_t index = 0; index < 1024; ++index, ++at) {
                const std::size_t x = at % row;
                block += x == 0 ? '\0' : static_cast<char>((x * 7 + at / row * (depth == 16 ? 3 : 5)) & 0xff);
            }
        };
    };
    const std::size_t rgba16 = 1 + Side * 8;
    const auto zeros = [](std::size_t, std::string& block) { block.assign(1 << 16, '\0'); };
    const std::vector<std::pair<const char*, std::string>> honest = {
        {"PNG", Encoded("png", Side, Side)},
        {"16-bit PNG", Png(Side, Side, 16, 6, Deflated(rgba16 * Side, rows(rgba16, 16)))},
        {"interlaced 16-bit PNG", Png(Side, Side, 16, 6, Deflated(InterlacedLength(Side), zeros), true)},
        {"JPEG", Encoded("jpeg", Side, Side)},
        {"progressive JPEG", ProgressiveJpeg(Side, 5)},
        {"QOI", Encoded("qoi", Side, Side)},
    };
    const std::size_t far = std::size_t(512) << 20;
    const std::vector<std::pair<const char*, std::string>> costly = {
        {"PNG of one pixel whose data inflate to 512 MiB", Png(1, 1, 8, 6, Deflated(far, zeros))},
        {"PNG whose data inflate far past its rows", Png(Side, Side, 8, 6, Deflated(far, zeros))},
        {"interlaced 16-bit PNG whose data inflate far past its rows",
         Png(Side, Side, 16, 6, Deflated(far, zeros), true)},
        {"JPEG of 60,000 scans", ProgressiveJpeg(Side, 60'000)},
    };
    Cost most;
    for (const auto& [kind, bytes] : honest) {
        const Cost cost = CostOf(bytes);
        EXPECT_TRUE(cost.isDecoded) << kind;
        most = {true, std::max(most.kibibytes, cost.kibibytes), std::max(most.seconds, cost.seconds)};
        std::cout << kind << ": " << bytes.size() << " bytes, " << cost.kibibytes / 1024 << " MiB, " << cost.seconds
                  << " s\n";
    }
    for (const auto& [kind, bytes] : costly) {
        const Cost cost = CostOf(bytes);
        std::cout << kind << ": " << bytes.size() << " bytes, " << cost.kibibytes / 1024 << " MiB, " << cost.seconds
                  << " s\n";
        EXPECT_FALSE(cost.isDecoded) << kind;
        EXPECT_LE(cost.kibibytes, most.kibibytes) << kind;
        EXPECT_LE(cost.seconds, 3 * most.seconds + 0.05) << kind;
    }
    // A gray picture has room for 16 scans, and no more.
    EXPECT_TRUE(Image::Decode(ProgressiveJpeg(16, 15)));
    EXPECT_FALSE(Image::Decode(ProgressiveJpeg(16, 16)));
}

TEST_F(PicturesTest, EverySpriteIsFoundByNameWithItsPageAndInsideItsFrame) {
    ASSERT_FALSE(Atlas::All().empty());
    for (const Atlas& atlas : Atlas::All()) {
        for (const auto& sprite : atlas.sprites) {
            SCOPED_TRACE(sprite->name);
            EXPECT_EQ(Sprite::Find(sprite->name), sprite.get());
            EXPECT_TRUE(Rect(0, 0, 1, 1).Contains(sprite->uv.Min()) && Rect(0, 0, 1, 1).Contains(sprite->uv.Max()));
            const Rect frame = Rect::Around(sprite->untrimmed.Center(), sprite->untrimmed.Size() + 0.01f);
            EXPECT_TRUE(frame.Contains(sprite->area.Min()) && frame.Contains(sprite->area.Max()));
        }
    }
    EXPECT_THROW(Define("SpriteRenderer: {sprite: no_such_sprite}"), DataError);
}

TEST_F(PicturesTest, PagesAreBakedAndReadAsPremultiplied) {
    for (const Atlas& atlas : Atlas::All()) {
        const Texture& page = *atlas.pages.front()->texture;
        SCOPED_TRACE(page.name);
        EXPECT_TRUE(page.IsPremultiplied());
        const Image pixels = page.ReadPixels();
        EXPECT_TRUE(std::ranges::all_of(pixels.Pixels(), [](Pixel pixel) {
            return pixel.r <= pixel.a && pixel.g <= pixel.a && pixel.b <= pixel.a;
        }));
    }
}

TEST_F(PicturesTest, FontsCoverLatin1AndKern) {
    for (const std::string_view name : {Font::Title, Font::Body}) {
        const Font& font = Font::Named(name);
        for (const char32_t character : std::u32string_view(U"Az09%$éß¿×’…€—"))
            EXPECT_GT(font.GetGlyph(character).uv.width, 0);
        for (const char32_t character : std::u32string_view(U"éß¿×’…€—\x11"))
            EXPECT_TRUE(font.HasGlyph(character)) << +character;
        EXPECT_EQ(font.GetGlyph(0x11).advance, font.GetGlyph(' ').advance);
        EXPECT_EQ(&font.GetGlyph(U'企'), &font.GetGlyph('?'));
        EXPECT_LT(font.Width(U"AV"), font.Width(U"A") + font.Width(U"V"));
    }
}

TEST_F(PicturesTest, TextWrapsAtSpacesAndInsideOverlongWords) {
    const Font& font = Font::Named(Font::Body);
    const std::pair<std::string, std::vector<std::u32string>> cases[] = {
        {"oo oo", {U"oo oo"}},
        {"oo oo oo", {U"oo oo", U"oo"}},
        {"oo ooo", {U"oo", U"ooo"}},
        {"oooooo", {U"oooo", U"oo"}},
        {"o\n\né", {U"o", U"", U"é"}},
        {"\xff", {U"\ufffd"}},
        {"oo oo oo oo", {U"oo oo", U"oo oo"}},
        {"oo oo\noo oo", {U"oo oo", U"oo oo"}},
        // A number keeps its unit on its line, and breaks before itself instead.
        {"oo 7 oo", {U"oo", U"7 oo"}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(font.Wrap(text, font.Width(U"oo oo")), lines) << text;
}

}  // namespace
