/// How fast the baked pages are read: our QOI decoder against the format's reference one, on every page the game ships.
/// Ours is kept while it is the faster way to a picture; the reference decoder gives a buffer of its own, which a
/// picture would have to copy.

#include <cmath>
#include <cstdlib>

#include <malloc.h>

#include "app/Folders.h"
#include "bench/Benchmark.h"
#include "bench/Gauges.h"
#include "engine/render/Qoi.h"
#include "engine/storage/AtomicFile.h"

#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
#include <qoi.h>

namespace {

constexpr int Rounds = 5;

struct Page {
    std::string name;
    std::string bytes;
};

std::vector<Page> ReadPages() {
    std::vector<Page> pages;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folders::Data() / "Resources")) {
        if (entry.path().extension() == ".qoi") {
            pages.push_back({entry.path().filename(), AtomicFile::Read(entry.path()).value()});
        }
    }
    return pages;
}

Image Ours(const Page& page) {
    std::optional<Image> image = DecodeQoi(page.bytes);
    if (!image) throw std::runtime_error(page.name + " cannot be read");
    return std::move(*image);
}

using Buffer = std::unique_ptr<Pixel[], decltype(&std::free)>;

Buffer Reference(const Page& page, qoi_desc& description) {
    void* pixels = qoi_decode(page.bytes.data(), static_cast<int>(page.bytes.size()), &description, sizeof(Pixel));
    if (!pixels) throw std::runtime_error(page.name + " cannot be read by the reference decoder");
    return {static_cast<Pixel*>(pixels), &std::free};
}

Image ReferenceCopied(const Page& page) {
    qoi_desc description{};
    const Buffer pixels = Reference(page, description);
    Image image(static_cast<int>(description.width), static_cast<int>(description.height));
    std::copy_n(pixels.get(), image.Pixels().size(), image.Pixels().begin());
    return image;
}

/// The least processor time of a few calls: other work on the machine lengthens single runs, never shortens them.
double Least(auto decode) {
    double least = 1e9;
    for (int round = 0; round < Rounds; ++round) {
        const double start = Gauges::ThreadTime();
        decode();
        least = std::min(least, Gauges::ThreadTime() - start);
    }
    return least;
}

void Pages() {
    // Freed pictures stay mapped, so that neither decoder pays for page faults that the other is spared.
    mallopt(M_MMAP_THRESHOLD, 1 << 28);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);

    const std::vector<Page> pages = ReadPages();
    double texels = 0, bytes = 0, ours = 0, reference = 0, copied = 0;
    for (const Page& page : pages) {
        const Image picture = Ours(page);
        qoi_desc description{};
        const Buffer pixels = Reference(page, description);
        const bool isSame = std::cmp_equal(description.width, picture.Width()) &&
                            std::cmp_equal(description.height, picture.Height()) &&
                            std::equal(picture.Pixels().begin(), picture.Pixels().end(), pixels.get());
        if (!isSame) throw std::runtime_error(page.name + " is decoded differently by the two");
        texels += static_cast<double>(picture.Pixels().size());
        bytes += static_cast<double>(page.bytes.size());

        ours += Least([&] { Ours(page); });
        reference += Least([&] {
            qoi_desc ignored{};
            Reference(page, ignored);
        });
        copied += Least([&] { ReferenceCopied(page); });
    }
    fmt::print("  {} pages of {:.1f} million texels in {:.1f} MiB, each decoded alike by both\n", pages.size(),
               texels / 1e6, bytes / (1 << 20));
    Report("the reference decoder, into a buffer of its own", reference, "ms");
    Report("the reference decoder, copied into a picture", copied, "ms");
    Report("our decoder, into a picture", ours, "ms", Budget{std::round(copied * 10) / 10});
}
const Registered<Benchmark> pages({"pages", Pages});

}  // namespace
