// The font of the cards and the reader display, chosen in the font dialog (answered by
// its test responder), its cancel alternation, and faces the system lacks.
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/app/game_fixture.h"
#include "tests/game/match_position.h"
#include "tests/support/testing.h"
#include "toolkit/font_dialog.h"

namespace {

class FontTest : public DealtGameTest {
 protected:
  void TearDown() override {
    tk::SetFontDialogResponder(nullptr);
    DealtGameTest::TearDown();
  }
  // The dialog answers `answer`; remembers what it opened with.
  void Answer(std::optional<tk::FontChoice> answer) {
    tk::SetFontDialogResponder([this, answer](const tk::FontChoice& shown) {
      opened.push_back(shown);
      return answer;
    });
  }
  void ChooseFont() {
    for (tk::Image* image : {z().board.IG, z().side.IU}) {
      image->GetCanvas().SetRecording(true);
      image->GetCanvas().Calls().clear();
    }
    TestPosition(z().match).QuesNo = 9;
    z().menus.Font1->Trigger();
  }
  std::vector<std::string> FacesDrawn(tk::Image* image) {
    std::vector<std::string> faces;
    for (const tk::DrawCall& c : image->GetCanvas().Calls())
      if (c.kind == tk::DrawCall::Text && (faces.empty() || faces.back() != U8(c.fontName)))
        faces.push_back(U8(c.fontName));
    return faces;
  }
  // Dark pixels in the middle column of the first card: its verse was drawn.
  int InkOnFirstCard() {
    tk::Canvas& c = z().board.IG->GetCanvas();
    int ink = 0;
    for (int y = 4; y < z().board.CellH; ++y)
      for (int x = 4; x < z().board.CellW; ++x)
        if ((c.Pixel(x, y) & 0xFF) < 0x80) ++ink;
    return ink;
  }
  std::vector<tk::FontChoice> opened;
};

}  // namespace

TEST_F(FontTest, ChosenFaceDrawsCardsAndReaderAsChosen) {
  Answer(tk::FontChoice{sj("IPAGothic"), 20, 0x336699});
  ChooseFont();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], tk::FirstDialogFont());
  EXPECT_EQ(U8(opened[0].face), "ＭＳ Ｐゴシック");
  EXPECT_EQ(U8(z().options.FontName), "IPAGothic");
  EXPECT_EQ(z().options.FontSize, 20);
  EXPECT_EQ(z().options.FontColor, 0x336699);
  EXPECT_EQ(z().match.State().QuesNo, 1) << "a new game";
  EXPECT_EQ(FacesDrawn(z().board.IG), std::vector<std::string>{"IPAGothic"});
  EXPECT_EQ(FacesDrawn(z().side.IU), std::vector<std::string>{"IPAGothic"});
  EXPECT_EQ(tk::test::DrawnFamily(z().options.FontName), "IPAGothic");
  EXPECT_EQ(z().board.IG->GetCanvas().Calls().back().fontSize, 14)
      << "sizes follow the screen size";

  // The reader shows the first phrase of slot 1's read verse, with the reading cue.
  Text read;
  for (const tk::DrawCall& c : z().side.IU->GetCanvas().Calls())
    if (c.kind == tk::DrawCall::Text) read += c.text;
  const Text& verse = z().Uta[z().match.State().HudaNo[1]][z().options.QuesIdx];
  EXPECT_EQ(read, verse.substr(0, verse.find(sj("　")) + 2));

  // The next time the dialog opens with the font last chosen in it.
  ChooseFont();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(U8(opened[1].face), "IPAGothic");
  EXPECT_EQ(opened[1].points, 20);
}

// The verse shown anew sets the reading pace for the strength and the quiz form, over the
// control panel's own period.
TEST_F(FontTest, TheVerseShownAnewSetsTheReadingPace) {
  Answer(std::nullopt);
  z().menus.N7->Trigger();  // 下の句→上の句
  z().menus.N3->Trigger();
  tk::test::ClickItem(z().Cpanel->RGrpFight, 1);
  ASSERT_EQ(z().match.Interval(), 1000);
  ChooseFont();
  EXPECT_EQ(z().match.Interval(), 800);
}

TEST_F(FontTest, CancelsAlternateTheTwoBrushFaces) {
  Answer(std::nullopt);
  const char* expected[] = {"ＤＦ行書体", "ＭＳ明朝", "ＤＦ行書体"};
  for (const char* face : expected) {
    ChooseFont();
    EXPECT_EQ(U8(z().options.FontName), face);
    EXPECT_EQ(z().match.State().QuesNo, 1) << "a new game";
    EXPECT_EQ(FacesDrawn(z().board.IG), std::vector<std::string>{face});
  }
  EXPECT_EQ(z().options.FontSize, 12) << "a cancel keeps the size";
  EXPECT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened.back(), tk::FirstDialogFont()) << "a cancel keeps the dialog's font";
}

// Only the program's own face names are translated; any other face is asked for as it is,
// and one the system lacks still draws through the system's substitute.
TEST_F(FontTest, FaceMapTranslatesOnlyTheProgramsOwnNames) {
  EXPECT_EQ(tk::test::DrawnFamily(sj("ＤＦ行書体")), "KouzanBrushFontGyousyo");
  EXPECT_EQ(tk::test::DrawnFamily(sj("ＭＳ明朝")), "IPAMincho");
  EXPECT_EQ(tk::test::DrawnFamily(sj("Klee One")), "Klee One");

  Answer(tk::FontChoice{sj("この書体は無い"), 12, tk::clBlack});
  ChooseFont();
  EXPECT_EQ(U8(z().options.FontName), "この書体は無い");
  EXPECT_EQ(FacesDrawn(z().board.IG), std::vector<std::string>{"この書体は無い"});
  EXPECT_FALSE(tk::test::DrawnFamily(z().options.FontName).empty());
  EXPECT_GT(InkOnFirstCard(), 200) << "the cards are never left blank";
}

// Without the brush faces and Klee One, which the package only recommends (hidden from
// fontconfig here), the game starts, deals and draws their text in IPA Mincho.
TEST_F(FontTest, WithoutTheRecommendedFacesTheTextIsInIpaMincho) {
  if (std::getenv("UTA_RECOMMENDED_FONTS_HIDDEN") == nullptr) {
    EXPECT_EQ(RunAgain("FontTest.WithoutTheRecommendedFacesTheTextIsInIpaMincho",
                       {"FONTCONFIG_FILE=" UTA_FONTS_WITHOUT_RECOMMENDS, "UTA_RECOMMENDED_FONTS_HIDDEN=1"}),
              0);
    return;
  }
  for (const char* face : {"ＤＦ行書体", "ＤＦＰ行書体", "ＤＦ祥南行書体W5", "ＤＦ教科書体W4", "ＤＦ勘亭流", "Klee One"})
    EXPECT_EQ(tk::test::DrawnFamily(sj(face)), "IPAMincho") << face;
  EXPECT_EQ(tk::test::DrawnFamily(sj("ＭＳ ゴシック")), "IPAGothic");
  EXPECT_EQ(U8(z().options.FontName), "ＤＦ行書体");
  EXPECT_GT(InkOnFirstCard(), 200) << "the first card's verse is drawn";
}
