// Pasting and dropping into every control the player can type into, with the clipboard and
// the selection empty, holding text or holding a picture: the game takes text, ignores
// what is not text, and plays on. Run a second time on a real X display (PasteOnX11),
// where a middle click pastes the desktop's selection.
#include <string>
#include <vector>

#include "app/instructions/instructions_panel.h"
#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"

namespace {

using tk::test::Dragged;
using tk::test::Held;

struct Field {
  const char* name;
  tk::Control* control;
};

class PasteTest : public DealtGameTest {
 protected:
  // Every editable control, its panel open as the player opens it.
  std::vector<Field> Fields() {
    z().instructions.N11Click(&z());  // ﾍﾙﾌﾟ → 説明
    std::vector<Field> fields = {{"MemoKihon", z().instructions.MemoKihon}};
    for (tk::Edit* key : z().instructions.KeyFields()) fields.push_back({"key field", key});
    z().resultsScreen.SBtnResClick(&z());
    fields.push_back({"EditN", z().resultsScreen.EditN});
    z().registration.N19Click(&z());
    fields.push_back({"CBoxA", z().registration.CBoxA});
    fields.push_back({"CBoxB", z().registration.CBoxB});
    return fields;
  }
};

const char* const kHeldText = "貼り付け abc";  // what tk::test::Hold(Held::Text) holds

}  // namespace

TEST_F(PasteTest, PastesTakeTextAndLeaveEverythingElse) {
  for (const Field& f : Fields()) {
    for (Held held : {Held::Nothing, Held::Text, Held::Picture}) {
      SCOPED_TRACE(std::string(f.name) + ", held " + std::to_string(int(held)));
      tk::test::Hold(held);
      const std::string before = tk::test::ShownText(f.control);
      tk::test::MiddleClick(f.control);
      tk::test::PasteKeys(f.control);
      tk::test::PasteFromMenu(f.control);
      const std::string after = tk::test::ShownText(f.control);
      if (held == Held::Text)
        EXPECT_NE(after.find(kHeldText), std::string::npos) << after;
      else
        EXPECT_EQ(after, before) << "nothing that is text was held";
    }
  }
}

TEST_F(PasteTest, DropsOfTextFilesAndPicturesLeaveTheGamePlaying) {
  for (const Field& f : Fields()) {
    for (Dragged dragged : {Dragged::Text, Dragged::Files, Dragged::Picture, Dragged::Vanishing}) {
      SCOPED_TRACE(std::string(f.name) + ", dragged " + std::to_string(int(dragged)));
      tk::test::Drop(f.control, dragged);
      if (dragged == Dragged::Text) {
        EXPECT_NE(tk::test::ShownText(f.control).find("落とした字"), std::string::npos)
            << "dropped text goes in where it is dropped: " << tk::test::ShownText(f.control);
      }
    }
  }
}

// What was pasted is taken as typed: the keys, the names and the results name come out of
// their fields without an error.
TEST_F(PasteTest, PastedTextIsTakenByEachPanel) {
  const std::vector<Field> fields = Fields();
  tk::test::Hold(Held::Text);
  for (const Field& f : fields) tk::test::PasteKeys(f.control);
  z().instructions.SpeedButton3Click(&z());  // the keys take effect
  z().registration.BBtnOKClick(&z());        // the names
  EXPECT_EQ(U8(z().options.NameA).find(kHeldText) != std::string::npos, true)
      << U8(z().options.NameA);
  z().resultsScreen.SBtnResClick(&z());
  tk::test::PasteKeys(z().resultsScreen.EditN);
  z().resultsScreen.Order();
  EXPECT_TRUE(tk::ShownBoxes().empty()) << tk::ShownBoxes().front().text;
}
