// The strip under the board shows every text whole: the strength's name and the question
// and answer lines, whatever the strength and however long the verse.
#include <string>

#include "game/options.h"
#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"

namespace {

class ScoreStripTest : public DealtGameTest {};

// The lowest row of a control's picture that differs from its ground (its top-left pixel).
int LowestInkRow(tk::Control* control) {
  const tk::test::Screenshot shot = tk::test::Grab(control);
  int lowest = -1;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x)
      if (shot.At(x, y) != shot.At(0, 0)) lowest = y;
  return lowest;
}

TEST_F(ScoreStripTest, NoTextRunsIntoAnother) {
  tk::test::ShowActive(&z());
  const auto& s = z().strip;
  const int box = s.BevelB->Left();
  for (int t = 1; t <= 5; ++t) {
    s.LabelF->SetCaption(TsuyosaName(t));
    tk::test::PaintPending();
    SCOPED_TRACE(U8(TsuyosaName(t)));
    EXPECT_LE(s.LabelF->Left() + s.LabelF->Width(), box) << "clear of player B's box";
    // The answer lines stand above the name: its letters end above the question line.
    EXPECT_LT(s.LabelF->Top() + LowestInkRow(s.LabelF), s.LblQues->Top());
  }
  for (int poem : {57, 68, 1, 100}) {
    SCOPED_TRACE(poem);
    s.LblQues->SetCaption(z().Uta[poem][1]);
    s.LblKaitou->SetCaption(z().Uta[poem][2]);
    tk::test::PaintPending();
    EXPECT_LE(s.LblQues->Left() + s.LblQues->Width(), box);
    EXPECT_LE(s.LblKaitou->Left() + s.LblKaitou->Width(), box);
  }
  // A verse that fits keeps its letters as wide as given.
  s.LblQues->SetCaption(z().Uta[1][1]);
  const int condensed = s.LblQues->Width();
  s.LblQues->SetCaption(sj("秋の田の"));
  EXPECT_EQ(s.LblQues->Width(), 4 * 15) << "15-pixel letters";
  EXPECT_LE(condensed, box - s.LblQues->Left());
}

}  // namespace
