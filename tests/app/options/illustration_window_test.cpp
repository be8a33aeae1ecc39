// The illustration: any picture the platform reads is shown stretched into its frame; a
// file that is no picture leaves the picture and still becomes the chosen path.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"
#include "toolkit/file_dialog.h"

namespace {

namespace fs = std::filesystem;

// A 1 x 1 GIF of one red pixel; the platform reads GIF but does not write it.
const char kRedGif[] =
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00"
    "\x01\x00\x00\x02\x02\x44\x01\x00;";

// Compares the three low bytes one by one and accepts a difference of up to 24 in each, since JPEG
// is lossy and a solid colour may not come back exact. With 0xC0 expected, 0xB0 passes (16 off)
// and 0xA0 fails (32 off).
bool Near(tk::Color a, tk::Color b) {
  for (int shift : {0, 8, 16}) {
    // The casts keep the difference signed, so a darker first colour gives a negative number that
    // the lower bound can test.
    int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (d < -24 || d > 24) return false;
  }
  return true;
}

class IllustrationTest : public DealtGameTest {
 protected:
  void TearDown() override {
    // The responder holds a pointer to this fixture, so it is removed before the fixture goes
    // away.
    tk::SetOpenFileResponder(nullptr);
    DealtGameTest::TearDown();
  }
  void Answer(std::optional<std::string> path) {
    // The path is captured by value because the lambda runs after Answer has returned; nullopt
    // stands for a cancelled dialog.
    tk::SetOpenFileResponder([this, path](const std::string& folder) {
      folders.push_back(folder);
      return path;
    });
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    std::string path = (Folder() / name).string();
    // The temporary stream closes at the end of this statement, so the file is complete when its
    // path is returned. Binary mode keeps bytes such as \r\n unchanged.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // The frame's corners and middle, as shown.
  std::vector<tk::Color> Shown() {
    // The points lie just inside the edges. A small picture drawn at its own size in a larger
    // frame would miss the far corner and fail the colour check.
    tk::Image* i = z().side.ImgS;
    return {tk::test::PaintedPixel(i, 1, 1), tk::test::PaintedPixel(i, i->Width() / 2, i->Height() / 2),
            tk::test::PaintedPixel(i, i->Width() - 2, i->Height() - 2)};
  }
  std::vector<std::string> folders;
};

}  // namespace

TEST_F(IllustrationTest, EveryPictureFormatLoadsStretchedIntoTheFrame) {
  const struct {
    const char* name;
    tk::Color color;
  } pictures[] = {{"絵.bmp", 0x2040C0}, {"絵.png", 0x20C040}, {"絵.jpg", 0xC04020},
                  {"絵.ico", 0x8020A0}, {"絵.gif", 0xFF0000}};
  for (const auto& p : pictures) {
    SCOPED_TRACE(p.name);
    std::string path = (Folder() / p.name).string();
    // The GIF bytes contain zeros, so the string needs an explicit length; the subtracted 1 is the
    // literal's terminator.
    if (fs::path(path).extension() == ".gif")
      Write(p.name, std::string(kRedGif, sizeof kRedGif - 1));
    else
      tk::test::WritePicture(path, 16, 12, p.color);
    Answer(path);
    z().menus.N12->Trigger();
    EXPECT_EQ(U8(z().options.PictFile), path);
    for (tk::Color c : Shown()) EXPECT_TRUE(Near(c, p.color)) << std::hex << c;
  }
  EXPECT_EQ(folders.back(), Folder().string()) << "the dialog opens where the last file was";
}

TEST_F(IllustrationTest, AFileThatIsNoPictureKeepsThePictureButBecomesThePath) {
  std::string good = (Folder() / "good.png").string();
  tk::test::WritePicture(good, 8, 8, 0x10A0F0);
  Answer(good);
  z().menus.N12->Trigger();
  // Taken before any bad file is tried, so each failure is compared with the good picture and not
  // with the result of the failure before it.
  const auto shown = Shown();
  // Three different failures: text with a foreign extension, a PNG signature cut off after the 16
  // bytes that end in IHDR, and a path where no file exists.
  const std::string bad[] = {
      Write("readme.txt", "これは絵ではありません\r\n"),
      Write("broken.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)),
      (Folder() / "gone.bmp").string(),
  };
  for (const std::string& path : bad) {
    SCOPED_TRACE(path);
    Answer(path);
    z().menus.N12->Trigger();
    EXPECT_EQ(U8(z().options.PictFile), path);
    EXPECT_EQ(Shown(), shown);
  }
  EXPECT_TRUE(tk::ShownBoxes().empty()) << "nothing is reported";
}

TEST_F(IllustrationTest, CancelChangesNothingAndAClickOnThePictureAsksToo) {
  z().options.PictFile = sj("before.bmp");
  Answer(std::nullopt);
  tk::test::Click(z().side.ImgS);
  // The count proves that the click opened the dialog; the unchanged path alone would also pass if
  // the click did nothing.
  EXPECT_EQ(folders.size(), 1u);
  EXPECT_EQ(U8(z().options.PictFile), "before.bmp");
}
