/*
 * Bakes small source trees in a temporary folder and checks what comes out, then spoils baked
 * files and checks that loading refuses them by name. A test writes sources, runs the build, and
 * reads the result as text or through Image, Node and Resources. Running the same build again
 * meets the output and cache of the run before, which the tests of rebuilding rely on. Resources
 * keeps one data folder for the process, so a test that reads through it first points it at its
 * own output.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "assets/AssetBuild.h"
#include "assets/Files.h"
#include "assets/Packer.h"
#include "engine/core/Checksum.h"
#include "engine/scene/Manifest.h"
#include "engine/scene/Resources.h"
#include "support/Effort.h"
#include "support/TemporaryFolder.h"

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::string SheetOf(std::string_view sprites, float density = 1) {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="101" height="51" data-density="{}">{}{}</svg>)", density,
        '\n', sprites);
}

constexpr std::string_view Dot = R"(<svg id="dot" width="9" height="9"><rect width="9" height="9"/></svg>)";

class AssetBuildTest : public testing::Test {
protected:
    // Only writes the source; nothing is baked until the next build.Run().
    void Source(const fs::path& name, std::string_view text) { Files::Write(build.data / name, text); }
    std::string Baked(const fs::path& name) const { return Files::Read(build.output / name); }

    // Must stay above build, whose paths come from it: members are made in the order of their
    // declaration and destroyed in reverse, so the folder outlives the build.
    TemporaryFolder root;
    AssetBuild build{root.Path() / "data", root.Path() / "out", root.Path() / "cache", "1"};
};

// Of the 40 by 30 box only the red rectangle shows, from 11 to 19 across and from 6 to 10 down.
// With a texel of margin that is 10 to 20 and 5 to 11, so 10 by 6, placed at 1, 1 on a page of 12
// by 8. Measured from the pivot at 10, 30 with y upwards, the box starts at -10, 0 and the trimmed
// part at 10 - 10 = 0 and 30 - 11 = 19. Neither the nested svg nor the commented one becomes a
// sprite.
TEST_F(AssetBuildTest, TrimsSpritesAroundTheirPivots) {
    Source("art/things/a.svg", SheetOf(R"(<!-- <svg id="commented_out"/> -->
        <svg id="box" x="50" y="10" width="40" height="30" data-pivot="10 30">
          <svg id="nested"><rect x="11" y="6" width="8" height="4" fill="red"/></svg>
        </svg>)"));
    ASSERT_THAT(build.Run().errors, IsEmpty());

    EXPECT_EQ(Baked("Resources/art/things.atlas"),
              "page things_0.qoi 12 8\nsprite box 0  1 1 10 6  -10 0 40 30  0 19 10 6  \n");
    const Image page = *Image::Load(build.output / "Resources/art/things_0.qoi");
    // The picture starts at 2, 2: one texel for the edge of the page and one for the sprite's own
    // margin.
    EXPECT_EQ(page.VisibleArea(), (PixelRect{2, 2, 8, 4}));
    EXPECT_EQ(page.At(2, 2), (Pixel{255, 0, 0, 255}));
}

// At a density of 1.75 the sprite is 10.5 texels wide and starts at 91 * 1.75 = 159.25, so its
// edges cut through texels. Each pixel of the page must still be opaque white, its border
// included.
TEST_F(AssetBuildTest, SolidSpritesStaySolidToTheirEdgesBetweenTexels) {
    Source(
        "art/ui/a.svg",
        SheetOf(R"(<svg id="white" x="91" y="41" width="6" height="6"><rect width="6" height="6" fill="white"/></svg>)",
                1.75f));
    ASSERT_THAT(build.Run().errors, IsEmpty());

    const Image page = *Image::Load(build.output / "Resources/art/ui_0.qoi");
    for (const Pixel pixel : page.Pixels()) ASSERT_EQ(pixel, (Pixel{255, 255, 255, 255}));
}

TEST_F(AssetBuildTest, PagesKeepTheirColoursMultipliedByAlpha) {
    Source("art/ui/a.svg", SheetOf(R"(<svg id="glass" x="10" y="10" width="8" height="8">
        <rect width="8" height="8" fill="white" fill-opacity="0.5"/></svg>)"));
    ASSERT_THAT(build.Run().errors, IsEmpty());

    const Image page = *Image::Load(build.output / "Resources/art/ui_0.qoi");
    const Pixel middle = page.At(page.Width() / 2, page.Height() / 2);
    EXPECT_NEAR(middle.a, 128, 1);
    // White at half opacity is stored with red equal to alpha, about 128; unmultiplied, red would
    // be 255.
    EXPECT_EQ(middle.r, middle.a);
}

TEST_F(AssetBuildTest, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
    Source("art/things/a.svg", SheetOf(Dot));
    Source("levels/one.txt", "1");
    Source("levels/two.txt", "2");
    ASSERT_THAT(build.Run().errors, IsEmpty());
    EXPECT_EQ(build.Run().stepsRun, 0);

    Source("levels/one.txt", "uno");
    fs::remove(build.output / "Resources/art/things_0.qoi");
    // One step for the edited text and one for the atlas, whose page is gone although its source
    // is unchanged. The other level must not be copied again.
    EXPECT_EQ(build.Run().stepsRun, 2);
    EXPECT_EQ(Baked("Resources/levels/one.txt"), "uno");
    EXPECT_TRUE(fs::exists(build.output / "Resources/art/things_0.qoi"));

    fs::remove(build.data / "levels/two.txt");
    // This was the only sheet in its folder, so the atlas and its page both have to go.
    fs::remove(build.data / "art/things/a.svg");
    build.Run();
    EXPECT_FALSE(fs::exists(build.output / "Resources/levels/two.txt"));
    EXPECT_THAT(Files::Below(build.output / "Resources/art"), IsEmpty());
}

TEST_F(AssetBuildTest, LinksBecomeGuidsOfTheMapAndFailOnceTheirTargetIsGone) {
    Source("sound/music/theme.ogg", "music");
    Source("settings/Sounds.yaml", "\nclips: [guid:sound/music/theme]");
    ASSERT_THAT(build.Run().errors, IsEmpty());

    const std::string guid = Node::Unpack(Baked("Resources/settings/Sounds.node")).Find("clips")->items.at(0).text;
    EXPECT_EQ(guid.size(), 32u);
    EXPECT_THAT(Baked("StreamingAssets/guids"), HasSubstr(guid + "Assets/StreamingAssets/sound/music/theme.ogg\n"));

    fs::remove(build.data / "sound/music/theme.ogg");
    // Sounds.yaml itself is unchanged, so the build has to notice that the target is gone. The
    // second run shows that a failed step is not taken for done.
    for (int run = 0; run < 2; ++run)
        EXPECT_THAT(build.Run().errors, ElementsAre(HasSubstr("Sounds.yaml:2: there is no asset")));
}

TEST_F(AssetBuildTest, JoinsTextTables) {
    // The comment and the empty line are dropped, CRLF becomes a plain newline, and the last row
    // of b.csv gains the newline that it lacks.
    Source("text/a.csv", "# Menu\nui.play,Play\r\n\n");
    Source("text/b.csv", "ui.stop,Stop");
    ASSERT_THAT(build.Run().errors, IsEmpty());
    EXPECT_EQ(Baked("Resources/text/localisation.csv"), "ui.play,Play\nui.stop,Stop\n");
}

TEST_F(AssetBuildTest, ErrorsNameFileAndLine) {
    Source("art/first/a.svg", SheetOf(Dot));
    Source("text/a.csv", "ui.play,Play");
    // The good files above hold the dot and the ui.play that the duplicates clash with. The sizes
    // break one rule at a time: 99 + 9 = 108 is past the sheet's width of 101, and b starts at 8
    // while a reaches 9.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"art/second/b.svg", SheetOf(Dot), "b.svg:2: dot is already at"},
        {"art/second/b.svg", SheetOf(R"(<svg id="a" width="9" height="9"/>)"), "b.svg:2: a shows nothing"},
        {"art/second/b.svg", SheetOf(R"(<svg id="a" x="99" width="9" height="9"/>)"), "b.svg:2: the sprite leaves"},
        {"art/second/b.svg", SheetOf(R"(<svg id="a" width="9" height="9" data-pivot="1"/>)"), "b.svg:2: data-pivot"},
        {"art/second/b.svg", SheetOf("<svg id='a' width='9' height='9'/>\n<svg id='b' x='8' width='9' height='9'/>"),
         "b.svg:3: b overlaps a"},
        {"textures/t.svg", SheetOf("<rect fill='url(#gone)'/>"), "t.svg:2: nothing has the id"},
        {"text/b.csv", "ui.stop,Stop\nui.play,Go", "b.csv:2: ui.play is already at"},
        {"text/b.csv", "ui.hello,Hello, bear", "b.csv:1: write a comma"},
        {"text/b.csv", "ui.hello,", "b.csv:1: a row is"},
        {"settings/Bad.yaml", "a: 1\na: 2", "Bad.yaml:2:"},
    };
    for (const auto& [name, text, error] : cases) {
        Source(name, text);
        EXPECT_THAT(build.Run().errors, ElementsAre(HasSubstr(error)));
        // Left in place, a bad file would add its error to that of a later case with another name,
        // and exactly one is expected.
        fs::remove(build.data / name);
    }
}

TEST_F(AssetBuildTest, ABakedTreeCutOffOrChangedAnywhereIsRefusedByName) {
    Source("settings/Physics.yaml", "gravity: [0, -9.8]\nlayers: {Ground: [Penguin, Bear]}");
    ASSERT_THAT(build.Run().errors, IsEmpty());
    const fs::path file = build.output / "Resources/settings/Physics.node";
    const std::string bytes = Files::Read(file);
    ASSERT_EQ(Node::Unpack(bytes).Find("gravity")->items.at(1).text, "-9.8");

    // Tries each shorter length, down to no bytes at all.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_THROW(Node::Unpack(bytes.substr(0, length)), std::runtime_error) << length;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // Flips the lowest and then the highest bit of each byte, on a fresh copy each time, so
        // that a single wrong bit has to be noticed wherever it is.
        for (const char bit : {'\x01', '\x80'}) {
            std::string changed = bytes;
            changed[at] ^= bit;
            EXPECT_THROW(Node::Unpack(changed), std::runtime_error) << at;
        }
    }

    // One byte less is enough to be told apart from a change, because the manifest lists the
    // length of each file.
    Files::Write(file, bytes.substr(0, bytes.size() - 1));
    Resources::SetDataFolder(build.output);
    // The name is asked for in lower case, yet the message has to give the path as it is on disk.
    EXPECT_THAT([] { Resources::ReadNode("settings/physics"); },
                testing::ThrowsMessage<DamagedInstall>(HasSubstr(file.string() + " is cut off")));
    // Without the manifest, as tools read a tree, the tree's own length and checksum catch it.
    fs::remove(build.output / "Resources/manifest");
    Resources::SetDataFolder(build.output);
    EXPECT_THAT([] { Resources::ReadNode("settings/physics"); },
                testing::ThrowsMessage<DamagedInstall>(HasSubstr(file.string() + " is damaged")));
}

TEST_F(AssetBuildTest, TheGameRefusesAnyShippedFileMissingCutOffOrChangedAndNamesIt) {
    Source("art/things/a.svg", SheetOf(Dot));
    Source("levels/one.txt", R"({"obstacleDescriptions": []})");
    Source("settings/Physics.yaml", "gravity: [0, -9.8]");
    Source("sound/music/theme.ogg", "music");
    Source("text/a.csv", "ui.play,Play");
    ASSERT_THAT(build.Run().errors, IsEmpty());
    Resources::SetDataFolder(build.output);
    ASSERT_NO_THROW(Resources::VerifyInstall());

    // What each does to the file's bytes, and how the game is to call the result. Nothing in place of bytes removes
    // the file.
    using Damage = std::function<std::optional<std::string>(std::string)>;
    // Each function is given the whole original, so damages never add up. Those that change a byte
    // need a file that is not empty. Of "music", with 5 bytes, the half is "mu" and the middle
    // byte is the s at index 2.
    const std::pair<std::string, Damage> damages[] = {
        {"missing", [](const std::string&) { return std::nullopt; }},
        {"cut off", [](const std::string&) { return ""; }},
        {"cut off", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
        {"damaged", [](const std::string& bytes) { return bytes + '\n'; }},
        {"damaged", [](std::string bytes) { return (bytes.front() ^= 1, bytes); }},
        {"damaged", [](std::string bytes) { return (bytes[bytes.size() / 2] ^= 0x40, bytes); }},
        {"damaged", [](std::string bytes) { return (bytes.back() = static_cast<char>(bytes.back() ^ 0x80), bytes); }},
    };
    const std::vector<fs::path> shipped = Files::Below(build.output);
    // The atlas, its page, the level, the settings, the music, the joined texts, the map of guids
    // and the manifest. The count keeps the loop from passing because it had too little to try.
    ASSERT_THAT(shipped, testing::SizeIs(8));
    for (const fs::path& file : shipped) {
        const std::string bytes = Files::Read(file);
        for (const auto& [fault, damage] : damages) {
            // Removed first, so that a damage without a result leaves the file missing.
            fs::remove(file);
            if (const std::optional<std::string> damaged = damage(bytes)) Files::Write(file, *damaged);
            // The manifest itself is "damaged" when it is cut off.
            const std::string expected = file.filename() == "manifest" && fault == "cut off" ? "damaged" : fault;
            EXPECT_THAT([] { Resources::VerifyInstall(); },
                        testing::ThrowsMessage<DamagedInstall>(HasSubstr(file.string() + " is " + expected)));
            // Made whole before the next damage, since the check has to find one bad file at a
            // time for the name in the message to be certain.
            Files::Write(file, bytes);
        }
        // Nor may anything else take a file's place.
        fs::remove(file);
        fs::create_directory(file);
        EXPECT_THAT([] { Resources::VerifyInstall(); },
                    testing::ThrowsMessage<DamagedInstall>(HasSubstr(file.string() + " is missing")));
        fs::remove(file);
        Files::Write(file, bytes);
    }
    EXPECT_NO_THROW(Resources::VerifyInstall());
}

// Each picture has its own height and shade of red: the last is 1000 by 905 with a red of 5. Its
// area cut back out of the page differs if its place is wrong or another picture lies over it.
TEST(PackerTest, SpillsOntoFurtherPagesWithoutOverlap) {
    std::vector<Image> pictures;
    for (std::uint8_t i = 0; i < 6; ++i) pictures.emplace_back(1000, 900 + i, Pixel{i, 0, 0, 255});
    const Packing packing = Pack(pictures);

    EXPECT_EQ(packing.pages.size(), 2u);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Image cut = packing.pages.at(packing.places[i].page).Crop(packing.places[i].area);
        EXPECT_TRUE(std::ranges::equal(cut.Pixels(), pictures[i].Pixels())) << i;
    }
}

}  // namespace

// The start tells what the system said, and reads no more of a manifest than a sane one holds.
TEST_F(AssetBuildTest, TheStartSaysWhatKeptItFromAShippedFile) {
    Source("settings/Physics.yaml", "gravity: [0, -9.8]");
    Source("text/a.csv", "ui.play,Play");
    ASSERT_THAT(build.Run().errors, IsEmpty());
    const fs::path manifest = build.output / Manifest::Name;
    const fs::path table = build.output / "Resources/settings/Physics.node";
    const std::string original = Files::Read(manifest);
    const std::string tableBytes = Files::Read(table);
    // Sets the data folder again before each check, as a new start of the game would.
    const auto verify = [&] {
        Resources::SetDataFolder(build.output);
        Resources::VerifyInstall();
    };
    ASSERT_NO_THROW(verify());

    // Names that lead out of the data folder, with a manifest whole in every other way.
    for (const char* name : {"../elsewhere", "/etc/hostname", "Resources/../../elsewhere", "Resources//a.csv"}) {
        // The entry is that of an empty file, with the checksum of no bytes and a length of 0,
        // which leaves only the name to object to.
        Files::Write(manifest, Manifest::Format({{Checksum(""), 0, name}}));
        EXPECT_THAT(verify, testing::ThrowsMessage<DamagedInstall>(HasSubstr(manifest.string() + " is damaged")))
            << name;
    }
    // Three gigabytes, of which nothing is read.
    Files::Write(manifest, original);
    // The original text stays in front and the added part reads as zeros, without the test having
    // to write it.
    fs::resize_file(manifest, std::uintmax_t(3) << 30);
    const std::uint64_t readBefore = Effort::BytesRead();
    EXPECT_THAT(verify, testing::ThrowsMessage<DamagedInstall>(HasSubstr(manifest.string() + " is damaged")));
    // Allows less than 1 MiB. The counter runs on through the test, so only the difference tells
    // what this check read.
    EXPECT_LT(Effort::BytesRead() - readBefore, 1 << 20);
    Files::Write(manifest, original);

    fs::remove(table);
    // The target is the link's own file name, resolved in the folder that holds it, so following
    // the link leads back to it without end.
    fs::create_symlink(table.filename(), table);
    EXPECT_THAT(verify, testing::ThrowsMessage<DamagedInstall>(HasSubstr(
                            table.string() + " is a loop of symbolic links (Too many levels of symbolic links)")));
    fs::remove(table);
    Files::Write(table, tableBytes);
    ASSERT_NO_THROW(verify());

    // As few descriptors as are open now: the next one that the start asks for is refused.
    const pid_t child = fork();
    // Only the child lowers its limit, which leaves the parent able to open files for the rest of
    // the tests.
    if (child == 0) {
        // dup returns the lowest free number. With 0 to 6 open that is 7, and a limit of 7 allows
        // numbers up to 6 only, so nothing more can be opened after the duplicate is closed.
        const int next = dup(0);
        const rlimit limit{static_cast<rlim_t>(next), static_cast<rlim_t>(next)};
        close(next);
        setrlimit(RLIMIT_NOFILE, &limit);
        try {
            verify();
        } catch (const DamagedInstall& error) {
            const std::string_view message = error.what();
            // _exit runs no destructors, so the child does not remove the temporary folder that
            // the parent still uses. It reports 0 for the right message, 1 for another, and 2
            // further down if nothing was refused.
            _exit(message.find("too many files are open (Too many open files)") != message.npos &&
                          message.find("missing") == message.npos
                      ? 0
                      : 1);
        }
        _exit(2);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal fails as well, since WIFEXITED is then false.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// The asset build lists each file once; of a name listed twice, the last line holds, as it always has.
TEST_F(AssetBuildTest, OfANameListedTwiceTheLastLineHolds) {
    Source("text/a.csv", "ui.play,Play");
    ASSERT_THAT(build.Run().errors, IsEmpty());
    const fs::path manifest = build.output / Manifest::Name;
    const std::optional<std::vector<Manifest::Entry>> entries = Manifest::Parse(Files::Read(manifest));
    ASSERT_TRUE(entries && !entries->empty());
    const auto verify = [&](const std::vector<Manifest::Entry>& listed) {
        Files::Write(manifest, Manifest::Format(listed));
        Resources::SetDataFolder(build.output);
        Resources::VerifyInstall();
    };
    std::vector<Manifest::Entry> wrongFirst = *entries;
    Manifest::Entry wrong = entries->front();
    // Changes one bit of the checksum and leaves name and length right, so the outcome depends
    // only on which of the two lines counts.
    wrong.sum ^= 1;
    wrongFirst.insert(wrongFirst.begin(), wrong);
    EXPECT_NO_THROW(verify(wrongFirst));
    std::vector<Manifest::Entry> wrongLast = *entries;
    // Here the wrong line follows the right one and so takes its place.
    wrongLast.push_back(wrong);
    EXPECT_THAT([&] { verify(wrongLast); }, testing::ThrowsMessage<DamagedInstall>(HasSubstr(" is damaged")));
}
