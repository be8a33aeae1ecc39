// Every control and value that a new game lays out for the screen size, compared with the
// design figures of each size, so that one wrong figure or one forgotten control shows.
#include <string>

#include "tests/app/game_fixture.h"

namespace {

struct Bounds {
  int x, y, w, h;
  bool operator==(const Bounds&) const = default;
};

void PrintTo(const Bounds& b, std::ostream* os) {
  *os << b.x << ", " << b.y << ", " << b.w << " x " << b.h;
}

Bounds BoundsOf(const tk::Control* c) { return {c->Left(), c->Top(), c->Width(), c->Height()}; }

struct SizeLayout {
  int gamenSize;
  int cellW, cellH;
  int clientH;  // the width is the work area's: the window spans it
  Bounds panelMain, ig, panelSub, panelG, iu, bevel2, btnStart, btnHuda, btnExit;
  int panelKeyX, panelKeyY;
  int boardW, boardH, boardFontPt, lineStep, col2Drop;
  bool imgS;
};

// Only the sizes of PanelMain and IG change; their places stay those of the design.
const SizeLayout kSmall = {
    1,   64, 120, 550, {-14, -8, 664, 548}, {16, 4, 640, 480}, {660, 0, 124, 550},
    {8, 490, 730, 54},   {18, 18, 90, 300},   {10, 9, 110, 324},   {18, 368, 93, 26},
    {18, 452, 93, 26},   {18, 480, 93, 60},   120, 60, 800, 600, 11, 13, 21, false};
const SizeLayout kLarge = {
    3,   80, 160, 716, {-14, -8, 832, 716}, {16, 4, 802, 680}, {830, 0, 160, 716},
    {8, 652, 814, 60},   {20, 24, 120, 390},   {10, 17, 140, 328},  {20, 368, 120, 22},
    {20, 614, 120, 22},  {20, 642, 120, 70},   200, 100, 800, 640, 14, 17, 27, true};

}  // namespace

TEST_F(GameTest, NewGameLaysOutEveryControlOfTheScreenSize) {
  TZashiki& z = Start();
  FirstTick();
  SizeLayout two = kSmall;
  two.gamenSize = 2;
  // From the large size down and back, so that every value is set by the new game itself.
  for (const SizeLayout& want : {kLarge, kSmall, two, kLarge}) {
    SCOPED_TRACE("size " + std::to_string(want.gamenSize));
    z.options.GamenSize = want.gamenSize;
    tk::Canvas& board = z.board.IG->GetCanvas();
    board.Calls().clear();
    board.SetRecording(true);
    z.side.BtnHudaClick(nullptr);
    board.SetRecording(false);
    EXPECT_EQ(z.board.CellW, want.cellW);
    EXPECT_EQ(z.board.CellH, want.cellH);
    EXPECT_EQ(z.ClientHeight(), want.clientH);
    EXPECT_EQ(BoundsOf(z.board.PanelMain), want.panelMain);
    EXPECT_EQ(BoundsOf(z.board.IG), want.ig);
    EXPECT_EQ(BoundsOf(z.side.PanelSub), want.panelSub);
    EXPECT_EQ(BoundsOf(z.strip.PanelG), want.panelG);
    EXPECT_EQ(BoundsOf(z.side.IU), want.iu);
    EXPECT_EQ(BoundsOf(z.side.Bevel2), want.bevel2);
    EXPECT_EQ(BoundsOf(z.side.BtnStart), want.btnStart);
    EXPECT_EQ(BoundsOf(z.side.BtnHuda), want.btnHuda);
    EXPECT_EQ(BoundsOf(z.side.BtnExit), want.btnExit);
    EXPECT_EQ(z.instructions.PanelKey->Left(), want.panelKeyX);
    EXPECT_EQ(z.instructions.PanelKey->Top(), want.panelKeyY);
    EXPECT_EQ(z.board.BoardW, want.boardW);
    EXPECT_EQ(z.board.BoardH, want.boardH);
    EXPECT_EQ(z.board.LineStep, want.lineStep);
    EXPECT_EQ(z.board.Col2Drop, want.col2Drop);
    EXPECT_EQ(z.side.ImgS->Visible(), want.imgS);
    EXPECT_EQ(board.Width(), want.ig.w);
    EXPECT_EQ(board.Height(), want.ig.h);
    // The white field covers BoardW x BoardH: the first call of the drawing.
    ASSERT_FALSE(board.Calls().empty());
    const tk::DrawCall& field = board.Calls().front();
    EXPECT_EQ(field.x2, want.boardW);
    EXPECT_EQ(field.y2, want.boardH);
    int cardTexts = 0;
    for (const tk::DrawCall& c : board.Calls())
      if (c.kind == tk::DrawCall::Text) {
        ++cardTexts;
        EXPECT_EQ(c.fontSize, want.boardFontPt);
      }
    EXPECT_GT(cardTexts, 40);
  }
}

namespace {

// At sizes 1 and 2 the side panel is 124 pixels wide, narrower than the rows under the
// reader as designed (保存 and 印刷 reached 149 and 151): there they stand further left,
// each inside the panel and clear of its neighbour; at 松 they keep their design places.
TEST_F(GameTest, TheRowsUnderTheReaderStandInsideTheSidePanel) {
  TZashiki& z = Start();
  tk::test::ShowActive(&z);
  FirstTick();
  for (int size : {1, 2, 3}) {
    SCOPED_TRACE(size);
    z.options.GamenSize = size;
    z.side.BtnHudaClick(nullptr);
    z.side.LabelN->SetCaption(sj("40"));  // the widest reading number
    tk::test::PaintPending();
    const int inside = z.side.PanelSub->Width() - 2;
    auto right = [](const tk::Control* c) { return c->Left() + c->Width(); };
    EXPECT_LE(right(z.side.SBtext), inside);
    EXPECT_LE(right(z.side.BtnPrn), inside);
    EXPECT_LE(right(z.side.SText4), z.side.LabelN->Left());
    EXPECT_LE(right(z.side.LabelN), z.side.SBtext->Left());
    EXPECT_LE(right(z.side.BtnAns), z.side.SBtnRes->Left());
    EXPECT_LE(right(z.side.SBtnRes), z.side.BtnPrn->Left());
  }
  EXPECT_EQ(BoundsOf(z.side.SBtext), (Bounds{114, 344, 35, 22})) << "松 as designed";
  EXPECT_EQ(BoundsOf(z.side.BtnPrn), (Bounds{104, 396, 47, 21}));
}

}  // namespace
