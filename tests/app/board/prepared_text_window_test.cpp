// The board and the reader display drawn from prepared glyphs look exactly as they do when
// every character is shaped and drawn on its own.
#include <string>
#include <vector>

#include "tests/app/game_fixture.h"
#include "tests/game/match_position.h"
#include "tests/support/testing.h"
#include "toolkit/font_pages.h"
#include "toolkit/random.h"

namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<tk::Color> pixels;
};

Picture Read(tk::Canvas& c) {
  Picture p{c.Width(), c.Height(), {}};
  p.pixels.reserve(static_cast<std::size_t>(p.width * p.height));
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) p.pixels.push_back(c.Pixel(x, y));
  return p;
}

// Pixels that are neither the white field nor the grey bars: the ink of the characters.
int InkPixels(const Picture& p) {
  int n = 0;
  for (tk::Color c : p.pixels) n += c != tk::clWindow && c != tk::clBtnFace;
  return n;
}

// Where two pictures first differ, for a readable failure.
std::string FirstDifference(const Picture& a, const Picture& b) {
  if (a.width != b.width || a.height != b.height)
    return "sizes differ: " + std::to_string(a.width) + "x" + std::to_string(a.height) +
           " and " + std::to_string(b.width) + "x" + std::to_string(b.height);
  int count = 0;
  std::string first;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    if (a.pixels[i] == b.pixels[i]) continue;
    if (count++ == 0)
      first = "first at (" + std::to_string(static_cast<int>(i) % a.width) + ", " +
              std::to_string(static_cast<int>(i) / a.width) + ")";
    }
  return count == 0 ? "" : std::to_string(count) + " pixels differ, " + first;
}

class PreparedTextTest : public DealtGameTest {
 protected:
  // The board of one deal, drawn one way.
  Picture Board(int size, int form, tk::TextDrawing how) {
    z().options.GamenSize = size;
    z().options.Keisiki = form;
    // A new size is taken up by the control panel inside a new game, which deals once more:
    // settle it first, so that both ways draw the same deal.
    z().side.BtnHudaClick(nullptr);
    z().board.IG->GetCanvas().SetTextDrawing(how);
    tk::RandSeed(777);
    z().side.BtnHudaClick(nullptr);
    return Read(z().board.IG->GetCanvas());
  }
  Picture Reader(int slot, tk::TextDrawing how) {
    z().side.IU->GetCanvas().SetTextDrawing(how);
    TestPosition(z().match).YomiTick = 30;
    z().side.Ques(slot);
    return Read(z().side.IU->GetCanvas());
  }
};

}  // namespace

TEST_F(PreparedTextTest, WholeBoardsMatchCharacterByCharacterDrawing) {
  for (int size = 1; size <= 3; ++size) {
    for (int form = 1; form <= 4; ++form) {
      SCOPED_TRACE("size " + std::to_string(size) + ", form " + std::to_string(form));
      Picture shaped = Board(size, form, tk::TextDrawing::Shaped);
      Picture prepared = Board(size, form, tk::TextDrawing::Prepared);
      EXPECT_GT(InkPixels(shaped), 20000) << "the board holds forty drawn verses";
      EXPECT_EQ(FirstDifference(shaped, prepared), "");
    }
  }
}

// Once the window is on the screen the first deal's glyphs are prepared, and the pages of
// the font files read for them are given back; boards drawn after that still match.
TEST_F(PreparedTextTest, FontPagesAreGivenBackOnceTheGlyphsAreReady) {
  tk::test::ShowActive(&z());
  tk::test::PaintPending();  // the first paint, and the glyphs prepared after it
  EXPECT_LT(tk::ResidentFontFileKb(), 2048) << "about 19 MB before";
  Picture shaped = Board(3, 1, tk::TextDrawing::Shaped);
  Picture prepared = Board(3, 1, tk::TextDrawing::Prepared);
  EXPECT_GT(InkPixels(prepared), 20000);
  EXPECT_EQ(FirstDifference(shaped, prepared), "");
}

// A face the program names but the machine lacks falls back to another font for every
// character; a face picked in the font dialog is used as it is.
TEST_F(PreparedTextTest, OtherFacesAndMissingFacesMatchToo) {
  for (const char* face : {"ＭＳ 明朝", "ＤＦ教科書体W4", "ない書体"}) {
    SCOPED_TRACE(face);
    z().options.FontName = sj(face);
    Picture shaped = Board(3, 2, tk::TextDrawing::Shaped);
    Picture prepared = Board(3, 2, tk::TextDrawing::Prepared);
    EXPECT_GT(InkPixels(shaped), 20000);
    EXPECT_EQ(FirstDifference(shaped, prepared), "");
  }
}

TEST_F(PreparedTextTest, ReaderDisplayMatchesForEveryFormAndSize) {
  for (int size = 1; size <= 3; ++size) {
    for (int form = 1; form <= 4; ++form) {
      SCOPED_TRACE("size " + std::to_string(size) + ", form " + std::to_string(form));
      Board(size, form, tk::TextDrawing::Prepared);
      Picture shaped = Reader(7, tk::TextDrawing::Shaped);
      Picture prepared = Reader(7, tk::TextDrawing::Prepared);
      EXPECT_GT(InkPixels(shaped), 1000) << "a whole verse is shown";
      EXPECT_EQ(FirstDifference(shaped, prepared), "");
    }
  }
}

// Marks of a take are drawn over the prepared verses in their own colour, and the verses
// drawn before them keep theirs.
TEST_F(PreparedTextTest, ColouredMarksOverTheBoardMatch) {
  auto drawWithMarks = [this](tk::TextDrawing how) {
    Picture ignored = Board(3, 1, how);
    tk::Canvas& c = z().board.IG->GetCanvas();
    c.SetBrushStyle(tk::BrushStyle::Clear);
    c.SetFontSize(38);
    c.SetFontColor(tk::clRed);
    c.TextOut(10, 27, sj("取"));
    c.SetFontColor(0x00A000);
    c.TextOut(90, 27, sj("札"));
    c.SetFontColor(tk::clBlack);
    c.SetFontSize(14);
    c.TextOut(170, 27, sj("秋"));
    c.SetBrushStyle(tk::BrushStyle::Solid);
    c.SetBrushColor(tk::clYellow);
    c.TextOut(250, 27, sj("田"));  // a text on its own background covers what lies under it
    return Read(c);
  };
  Picture shaped = drawWithMarks(tk::TextDrawing::Shaped);
  Picture prepared = drawWithMarks(tk::TextDrawing::Prepared);
  EXPECT_EQ(FirstDifference(shaped, prepared), "");
  tk::Canvas& c = z().board.IG->GetCanvas();
  int red = 0;
  for (int y = 27; y < 80; ++y)
    for (int x = 10; x < 60; ++x) red += c.Pixel(x, y) == tk::clRed;
  EXPECT_GT(red, 50) << "the red mark is drawn in red";
}
