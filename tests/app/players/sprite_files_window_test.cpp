// The cursor sprites from Bmp2: a missing or broken file at start-up, and a replacement
// picture of another size.
#include <fstream>
#include <string>

#include "tests/app/game_fixture.h"

namespace fs = std::filesystem;

namespace {

// A 24-bit Windows bitmap of one colour.
std::string SolidBmp(int w, int h, tk::Color rgb) {
  // Each bitmap row is padded to a multiple of 4 bytes: 30 pixels take 90 bytes, stored as 92, so
  // a 30 x 12 picture makes a file of 54 + 92 * 12 = 1158 bytes.
  const int row = (w * 3 + 3) / 4 * 4;
  const int size = 54 + row * h;
  std::string b;
  // The format stores numbers low byte first, whatever the machine's own order; u32 writes its low
  // half first for the same reason.
  auto u16 = [&](int v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>((v >> 8) & 0xFF);
  };
  auto u32 = [&](int v) {
    u16(v & 0xFFFF);
    u16((v >> 16) & 0xFFFF);
  };
  b += "BM";
  u32(size);
  u32(0);
  // The pixels start after the 14-byte file header and the 40-byte info header.
  u32(54);
  u32(40);
  u32(w);
  u32(h);
  u16(1);
  u16(24);
  u32(0);
  u32(row * h);
  u32(2835);
  u32(2835);
  u32(0);
  u32(0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Blue goes first in the file, so the colour argument reads as 0xRRGGBB.
      b += static_cast<char>(rgb & 0xFF);
      b += static_cast<char>((rgb >> 8) & 0xFF);
      b += static_cast<char>((rgb >> 16) & 0xFF);
    }
    b.append(static_cast<std::size_t>(row - w * 3), '\0');
  }
  return b;
}

// The stream is a temporary that closes at the end of the statement, so the file is complete when
// Start() reads it. An existing file is replaced.
void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Stands for "never loaded" in these tests. A bitmap without pixels would pass too, so the size
// needs its own check.
bool AllWhite(tk::Bitmap* bitmap) {
  tk::Canvas& c = bitmap->GetCanvas();
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x)
      if (c.Pixel(x, y) != tk::clWhite) return false;
  return true;
}

}  // namespace

// Loading stops at the first failure: Chara[1] and Chara[2] come before Rme.bmp and keep their
// pictures, the rest stay white, and one box appears instead of seven.
TEST_F(GameTest, AMissingSpriteFileIsNamedAndTheLaterSpritesStayBlank) {
  fs::remove(Folder() / "Bmp2" / "Rme.bmp");
  TZashiki& z = Start();
  ASSERT_EQ(tk::ShownBoxes().size(), 1u);
  EXPECT_EQ(tk::ShownBoxes()[0].kind, tk::BoxKind::Error);
  EXPECT_NE(tk::ShownBoxes()[0].text.find("Rme.bmp"), std::string::npos) << tk::ShownBoxes()[0].text;
  EXPECT_FALSE(AllWhite(z.sprites.Chara[1]));
  EXPECT_FALSE(AllWhite(z.sprites.Chara[2]));
  for (int i = 3; i <= 8; ++i) EXPECT_TRUE(AllWhite(z.sprites.Chara[i])) << "Chara[" << i << "]";
  EXPECT_TRUE(AllWhite(z.sprites.BackBmp));
  EXPECT_EQ(z.sprites.Chara[3]->Width(), 20);
  // Start-up goes on: the mode is set up and the tables are filled.
  EXPECT_TRUE(z.registration.PanelEnt->Visible());
  EXPECT_FALSE(z.Uta[100][2].empty());
  FirstTick();
  // Player A's right key selects Chara[3], the very sprite whose file was removed.
  char key = ']';
  z.sprites.FormKeyPress(&z, key);  // a blank sprite draws, and nothing fails
  EXPECT_EQ(z.sprites.ColA, 5);
  EXPECT_EQ(tk::ShownBoxes().size(), 1u);
}

TEST_F(GameTest, ASpriteFileThatIsNoPictureIsNamed) {
  Write(Folder() / "Bmp2" / "Back.bmp", "not a picture");
  TZashiki& z = Start();
  ASSERT_EQ(tk::ShownBoxes().size(), 1u);
  EXPECT_NE(tk::ShownBoxes()[0].text.find("Back.bmp"), std::string::npos) << tk::ShownBoxes()[0].text;
  EXPECT_FALSE(AllWhite(z.sprites.Chara[8])) << "the eight sprites before it loaded";
}

TEST_F(GameTest, AReplacementSpriteOfAnotherSizeIsDrawnAtItsOwnSize) {
  Write(Folder() / "Bmp2" / "Lme.bmp", SolidBmp(30, 12, 0xFF0000));
  TZashiki& z = Start();
  EXPECT_TRUE(tk::ShownBoxes().empty());
  ASSERT_EQ(z.sprites.Chara[1]->Width(), 30);
  ASSERT_EQ(z.sprites.Chara[1]->Height(), 12);
  // Two-player start-up draws Chara[1] at player A's place in cell (4, 2).
  tk::Canvas& board = z.board.IG->GetCanvas();
  // The picture covers (328, 328) to (357, 339). The pixels just past its right and bottom edges
  // must differ, which rules out stretching it to the usual 20 x 20.
  const int x = 4 * 80 + 8, y = 2 * 160 + 8;
  EXPECT_EQ(board.Pixel(x, y), 0xFF0000u);
  EXPECT_EQ(board.Pixel(x + 29, y + 11), 0xFF0000u);
  EXPECT_NE(board.Pixel(x + 30, y + 11), 0xFF0000u);
  EXPECT_NE(board.Pixel(x + 29, y + 12), 0xFF0000u);
}
