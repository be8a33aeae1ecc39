// The two keyboard cursors: moves and turns at the board's edges, which position of the key
// map a character acts by, the select keys before and during a match, and what is drawn.
#include <algorithm>
#include <string>
#include <vector>

#include "game/keys.h"
#include "tests/app/game_fixture.h"
#include "tests/game/match_position.h"
#include "tests/support/testing.h"

namespace {

// How often a player was told to play: player 2 gives the take sound.
long Plays(const TZashiki& z, const tk::MediaPlayer* player) {
  const std::vector<std::string> commands = Commands(z, player);
  return std::count(commands.begin(), commands.end(), std::string("play"));
}

class CursorTest : public DealtGameTest {
 protected:
  void Press(char key) { z().sprites.FormKeyPress(&z(), key); }
  void Press(const std::string& keys) {
    for (char k : keys) Press(k);
  }
  // Where each player's cursor sits in a cell at screen size 3 (80 x 160 cells).
  static int AX(int col) { return col * 80 + 8; }
  static int AY(int row) { return row * 160 + 8; }
  static int BX(int col) { return col * 80 + 52; }
  static int BY(int row) { return row * 160 + 130; }
  // The board shows the whole bitmap with its top-left corner at (x, y).
  bool Shows(tk::Bitmap* bitmap, int x, int y) {
    tk::Canvas& board = z().board.IG->GetCanvas();
    tk::Canvas& picture = bitmap->GetCanvas();
    for (int j = 0; j < picture.Height(); ++j)
      for (int i = 0; i < picture.Width(); ++i)
        if (board.Pixel(x + i, y + j) != picture.Pixel(i, j)) return false;
    return true;
  }
  bool FilledWith(tk::Color colour, int x, int y, int w, int h) {
    tk::Canvas& board = z().board.IG->GetCanvas();
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i)
        if (board.Pixel(x + i, y + j) != colour) return false;
    return true;
  }
  // Puts a player's cursor on a slot's cell without drawing.
  void PlaceA(int slot) {
    z().sprites.ColA = (slot - 1) % 10;
    z().sprites.RowA = (slot - 1) / 10;
  }
  void PlaceB(int slot) {
    z().sprites.ColB = (slot - 1) % 10;
    z().sprites.RowB = (slot - 1) / 10;
  }
  // The characters drawn, with their places, as "x,y:character".
  static std::vector<std::string> TextsOf(const std::vector<tk::DrawCall>& calls) {
    std::vector<std::string> texts;
    for (const tk::DrawCall& c : calls)
      if (c.kind == tk::DrawCall::Text)
        texts.push_back(std::to_string(c.x1) + "," + std::to_string(c.y1) + ":" + U8(c.text));
    return texts;
  }
  int OtherSlot() { return z().match.State().YomiNo[z().match.State().QuesNo] == 1 ? 2 : 1; }
};

}  // namespace

TEST_F(CursorTest, MovesStopAtTheEdgesButTheSpriteStillTurns) {
  struct Case {
    const char* keys;
    int colA, rowA, colB, rowB;
    int spriteA, spriteB;  // Chara index, 0 for none yet
  };
  // Every case starts from the start-up cells (4, 2) with no sprites chosen.
  const Case cases[] = {
      {"]]]]]", 9, 2, 4, 2, 3, 0},      // right to the last column
      {"]]]]]]", 9, 2, 4, 2, 3, 0},     // one more: stays, still facing right
      {"]]]]]]:", 8, 2, 4, 2, 1, 0},    // and back
      {"::::::", 0, 2, 4, 2, 1, 0},     // left edge
      {"\\\\\\", 4, 3, 4, 2, 4, 0},     // bottom edge
      {"[[[[", 4, 0, 4, 2, 2, 0},       // top edge
      {"[[[]", 5, 0, 4, 2, 3, 0},
      {"cccccc", 4, 2, 9, 2, 0, 7},     // player B likewise
      {"zzzzzz", 4, 2, 0, 2, 0, 5},
      {"xx", 4, 2, 4, 3, 0, 8},
      {"sss", 4, 2, 4, 0, 0, 6},
      {"]c[s", 5, 1, 5, 1, 2, 6},       // the two move independently
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    z().sprites.ColA = z().sprites.ColB = 4;
    z().sprites.RowA = z().sprites.RowB = 2;
    z().sprites.SpriteA = z().sprites.SpriteB = nullptr;
    Press(c.keys);
    EXPECT_EQ(z().sprites.ColA, c.colA);
    EXPECT_EQ(z().sprites.RowA, c.rowA);
    EXPECT_EQ(z().sprites.ColB, c.colB);
    EXPECT_EQ(z().sprites.RowB, c.rowB);
    EXPECT_EQ(z().sprites.SpriteA, c.spriteA ? z().sprites.Chara[c.spriteA] : nullptr);
    EXPECT_EQ(z().sprites.SpriteB, c.spriteB ? z().sprites.Chara[c.spriteB] : nullptr);
    if (c.spriteA) {
      EXPECT_TRUE(Shows(z().sprites.Chara[c.spriteA], AX(c.colA), AY(c.rowA)));
    }
    if (c.spriteB) {
      EXPECT_TRUE(Shows(z().sprites.Chara[c.spriteB], BX(c.colB), BY(c.rowB)));
    }
  }
}

TEST_F(CursorTest, AMoveRestoresTheOldCellAndAFirstMoveOfBLeavesNoCursorForA) {
  Press('c');  // player B's first key after start-up; player A has pressed nothing
  EXPECT_TRUE(Shows(z().sprites.Chara[7], BX(5), BY(2)));
  EXPECT_TRUE(Shows(z().sprites.BackBmp, AX(4), AY(2))) << "A's cell is only restored";
  EXPECT_TRUE(Shows(z().sprites.BackBmp, BX(4), BY(2)));
  Press(']');
  EXPECT_TRUE(Shows(z().sprites.Chara[3], AX(5), AY(2)));
  EXPECT_TRUE(Shows(z().sprites.Chara[7], BX(5), BY(2))) << "both on one cell, both visible";
  Press('z');
  EXPECT_TRUE(Shows(z().sprites.Chara[5], BX(4), BY(2)));
  EXPECT_TRUE(Shows(z().sprites.BackBmp, BX(5), BY(2)));
  EXPECT_TRUE(Shows(z().sprites.Chara[3], AX(5), AY(2)));
}

// Down and back up: the second move erases B's cursor in the row it left, not in the row
// it started from.
TEST_F(CursorTest, PlayerBsCursorIsErasedAtItsPreviousRowAfterAMove) {
  Press('x');  // down, from row 2 to row 3
  EXPECT_TRUE(Shows(z().sprites.BackBmp, BX(4), BY(2)));
  EXPECT_FALSE(Shows(z().sprites.BackBmp, BX(4), BY(3))) << "B's cursor is drawn in row 3";
  Press('s');  // up again
  EXPECT_EQ(z().sprites.PrevRowB, 3);
  EXPECT_TRUE(Shows(z().sprites.BackBmp, BX(4), BY(3))) << "erased in the row it left";
  EXPECT_FALSE(Shows(z().sprites.BackBmp, BX(4), BY(2))) << "drawn in the row it came to";
}

TEST_F(CursorTest, OnATakenCardTheOldCellIsErasedByAButtonFaceBlock) {
  TestPosition(z().match).Torifuda[SlotOf({5, 2})] = 1;
  Press("]c");  // both onto the taken card
  Press(":z");  // and off it again
  EXPECT_TRUE(FilledWith(tk::clBtnFace, AX(5), AY(2), 20, 20));
  EXPECT_TRUE(FilledWith(tk::clBtnFace, BX(5), BY(2), 20, 20));
  EXPECT_FALSE(FilledWith(tk::clBtnFace, AX(5) - 1, AY(2), 21, 1)) << "a block of 20 x 20 only";

  z().options.ToriSign = 1;  // with frames the card stays readable, so the tile is copied back
  Press("]c");
  Press(":z");
  EXPECT_TRUE(Shows(z().sprites.BackBmp, AX(5), AY(2)));
  EXPECT_TRUE(Shows(z().sprites.BackBmp, BX(5), BY(2)));
}

TEST_F(CursorTest, TheSmallScreenSizesPlaceTheCursorsInTheirSmallerCells) {
  z().options.GamenSize = 2;
  z().side.BtnHudaClick(nullptr);
  ASSERT_EQ(z().board.CellW, 64);
  Press("]c");
  EXPECT_TRUE(Shows(z().sprites.Chara[3], 5 * 64 + 6, 2 * 120 + 6));
  EXPECT_TRUE(Shows(z().sprites.Chara[7], 5 * 64 + 37, 2 * 120 + 96));
  EXPECT_TRUE(Shows(z().sprites.BackBmp, 4 * 64 + 6, 2 * 120 + 6));
}

TEST_F(CursorTest, ACharacterActsByItsFirstPositionOnlyAndOnlyAmongTheTen) {
  EXPECT_EQ(z().options.KeyMap, "]:\\[;czxs ") << "the key fields' defaults work on a first run";
  Press('C');
  EXPECT_EQ(z().sprites.ColB, 4) << "capital C is another key";
  Press('c');
  EXPECT_EQ(z().sprites.ColB, 5);

  z().options.KeyMap = "c:\\[;czxs ";  // c first at position 1 (player A right), again at 6
  Press('c');
  EXPECT_EQ(z().sprites.ColA, 5);
  EXPECT_EQ(z().sprites.ColB, 5);

  z().options.KeyMap = "]:\\[;czxs q";  // q first at position 11
  tk::Canvas& board = z().board.IG->GetCanvas();
  board.SetRecording(true);
  Press('q');
  EXPECT_TRUE(board.Calls().empty()) << "nothing is drawn";
  EXPECT_EQ(z().sprites.ColA, 5);

  z().options.KeyMap = "]:";  // a short map: the missing positions have no key
  Press('c');
  EXPECT_EQ(z().sprites.ColB, 5);
  EXPECT_TRUE(board.Calls().empty());
}

TEST_F(CursorTest, BeforeStartTheSelectKeysPreviewTheCardUnderTheCursor) {
  tk::Canvas& reader = z().side.IU->GetCanvas();
  reader.SetRecording(true);
  struct Case {
    char key;
    int slot;
    int takeSounds;
  } cases[] = {{';', 13, 1}, {' ', 27, 0}};  // only player A's select sounds
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    int col = (c.slot - 1) % 10, row = (c.slot - 1) / 10;
    z().board.IGMouseDown(nullptr, col * 80 + 40, row * 160 + 80);  // the mouse's preview
    std::vector<std::string> byMouse = TextsOf(reader.Calls());
    reader.Calls().clear();
    if (c.key == ';') PlaceA(c.slot); else PlaceB(c.slot);
    TestPosition(z().match).YomiTick = 0;
    int sounds = Plays(z(), z().sounds.MPly2);
    Press(c.key);
    EXPECT_EQ(z().match.State().YomiTick, 30);
    EXPECT_EQ(TextsOf(reader.Calls()), byMouse) << "the whole read verse, as a click shows it";
    EXPECT_GE(byMouse.size(), 10u);
    EXPECT_EQ(Plays(z(), z().sounds.MPly2) - sounds, c.takeSounds);
    reader.Calls().clear();
  }
  EXPECT_EQ(z().match.State().HitA, 0);
  EXPECT_EQ(z().match.State().HitB, 0);
  EXPECT_EQ(z().match.State().MissA + z().match.State().MissB, 0);
}

TEST_F(CursorTest, DuringAMatchTheSelectKeysTakeOrTouchWronglyForTheirPlayer) {
  z().side.BtnStartClick(nullptr);
  const int first = z().match.State().YomiNo[1];
  PlaceB(OtherSlot());
  Press(' ');  // B on a wrong card
  EXPECT_EQ(z().match.State().MissB, 1);
  EXPECT_EQ(z().match.State().PointB, -10);
  EXPECT_EQ(U8(z().strip.LblB->Caption()), " -1");
  EXPECT_EQ(z().match.State().MissA, 0);
  EXPECT_EQ(z().match.State().QuesNo, 1) << "the reading goes on";

  int sounds = Plays(z(), z().sounds.MPly2);
  PlaceA(first);
  Press(';');  // A on the card being read, at reading tick 0
  EXPECT_EQ(Plays(z(), z().sounds.MPly2) - sounds, 1);
  EXPECT_EQ(z().match.State().Torifuda[first], 1);
  EXPECT_EQ(z().match.State().HitA, 1);
  EXPECT_EQ(z().match.State().PointA, 25);
  EXPECT_EQ(z().match.State().QuesNo, 2);

  // On the card already taken neither select counts, and nothing is logged.
  int lines = z().resultsScreen.MemoOte->Count();
  PlaceB(first);
  Press(' ');
  PlaceA(first);
  Press(';');
  EXPECT_EQ(z().match.State().HitA, 1);
  EXPECT_EQ(z().match.State().PointA, 25);
  EXPECT_EQ(z().match.State().MissA, 0);
  EXPECT_EQ(z().match.State().MissB, 1);
  EXPECT_EQ(z().resultsScreen.MemoOte->Count(), lines);
  EXPECT_EQ(z().match.State().QuesNo, 2);
}

TEST_F(CursorTest, AfterATakeBothCursorsAreDrawnAgainOverTheMarks) {
  z().side.BtnStartClick(nullptr);
  Press("]c");  // both players have a sprite now
  const int slot = z().match.State().YomiNo[1];
  PlaceA(slot);
  PlaceB(slot);
  Press(';');  // the take writes 正 and 解 across the cell
  ASSERT_EQ(z().match.State().Torifuda[slot], 1);
  const int col = (slot - 1) % 10, row = (slot - 1) / 10;
  EXPECT_TRUE(Shows(z().sprites.Chara[3], AX(col), AY(row)));
  EXPECT_TRUE(Shows(z().sprites.Chara[7], BX(col), BY(row)));
}

TEST_F(CursorTest, DuringADecoyTheSelectKeyTakesWhereAMouseClickTouchesWrongly) {
  z().side.BtnStartClick(nullptr);
  const int slot = z().match.State().YomiNo[z().match.State().QuesNo];
  const int col = (slot - 1) % 10, row = (slot - 1) / 10;
  TestPosition(z().match).Decoy = true;
  z().board.IGMouseDown(nullptr, col * 80 + 40, row * 160 + 80);
  EXPECT_EQ(z().match.State().MissA, 1) << "the mouse looks at the decoy flag";
  EXPECT_EQ(z().match.State().Torifuda[slot], 0);
  PlaceA(slot);
  Press(';');
  EXPECT_EQ(z().match.State().MissA, 1) << "the select key does not";
  EXPECT_EQ(z().match.State().HitA, 0) << "one card lost, one taken";
  EXPECT_EQ(z().match.State().Torifuda[slot], 1);
}

TEST_F(CursorTest, KeysTypedIntoANameFieldAlsoMoveTheCursors) {
  TZashiki& w = z();
  tk::test::ShowActive(&w);
  w.menus.N19->Trigger();  // 対戦 → 人間相手 opens the registration panel
  ASSERT_TRUE(tk::test::IsShown(w.registration.CBoxA));
  w.registration.CBoxA->SetText("");
  w.registration.CBoxA->SetFocus();
  tk::test::Type(w.registration.CBoxA, "]]c;");
  EXPECT_EQ(w.registration.CBoxA->GetText(), "]]c;") << "the name field still gets every character";
  EXPECT_EQ(w.sprites.ColA, 6);
  EXPECT_EQ(w.sprites.ColB, 5);
  EXPECT_EQ(Plays(w, w.sounds.MPly2), 1) << "player A's select key";
  EXPECT_TRUE(Shows(w.sprites.Chara[3], AX(6), AY(2)));
  EXPECT_TRUE(Shows(w.sprites.Chara[7], BX(5), BY(2)));
}

TEST_F(CursorTest, ACursorCellOffTheBoardEndsTheDrawingSilently) {
  z().sprites.PrevRowA = 7;  // no such row: its taken-card entry is out of the table
  z().sprites.Move(z().sprites.SpriteA, z().sprites.SpriteB);
  EXPECT_TRUE(tk::ShownBoxes().empty()) << "nothing is reported";
  Press("]");  // the next key draws the cursors again
  EXPECT_TRUE(tk::ShownBoxes().empty());
  EXPECT_FALSE(Shows(z().sprites.BackBmp, AX(z().sprites.ColA), AY(z().sprites.RowA)));
}
