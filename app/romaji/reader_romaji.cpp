// The romaji under the reader display: its switch, its label and its keeping.
#include "app/romaji/reader_romaji.h"

#include "app/common/build.h"
#include "app/main.h"
#include "game/board_layout.h"
#include "toolkit/translation.h"

namespace {

constexpr const char* kRomajiOption = "reader_romaji";

}  // namespace

void CreateReaderRomaji(TZashiki& z) {
  RomajiParts& r = z.romaji;
  z.menus.N16->AddSeparator();
  r.RomajiItem =
      z.Own<tk::MenuItem>(z.menus.MainMenu, z.menus.N16, sj(Tr("Menus", "ローマ字ＯＮ／ＯＦＦ")));
  r.RomajiItem->OnClick = On(r, &RomajiParts::RomajiItemClick);
  r.RomajiLabel = Build<tk::Label>(z, z.side.PanelSub, {0, 0, 0, 0});
  r.RomajiLabel->Hide();
  r.Place();
}

void LoadRomajiChoice(TZashiki& z) {
  if (!z.study.Study) return;
  z.romaji.On = z.study.Study->IntOption(kRomajiOption, 0) != 0;
  z.romaji.RomajiItem->SetChecked(z.romaji.On);
  z.romaji.Show({});
}

void RomajiParts::RomajiItemClick(tk::Object*) {
  On = !On;
  RomajiItem->SetChecked(On);
  if (z.study.Study) z.study.Study->SetIntOption(kRomajiOption, On ? 1 : 0);
  Apply();
}

void RomajiParts::Show(const std::vector<std::string>& lines) {
  if (RomajiLabel == nullptr || (lines == lines_ && RomajiLabel->Visible() == On)) return;
  lines_ = lines;
  Apply();
}

void RomajiParts::Place() {
  const ScreenLayout& l = LayoutFor(z.options.GamenSize);
  const Box& b = l.readerRomaji;
  // Plain letters, white on the side panel's green, read at a glance beside the brush face.
  RomajiLabel->SetFont(tk::MakeFont("ＭＳ Ｐゴシック", l.readerRomajiPx, false, false, tk::clWhite));
  RomajiLabel->SetLeft(b.x);
  RomajiLabel->SetTop(b.y);
  // A phrase too wide for the panel is drawn narrower rather than cut.
  RomajiLabel->SetRoom(b.w);
}

void RomajiParts::Apply() {
  RomajiLabel->SetVisible(On);
  if (!On) return;
  std::string caption;
  for (std::size_t i = 0; i < lines_.size(); ++i) caption += (i > 0 ? "\n" : "") + lines_[i];
  RomajiLabel->SetCaptionUtf8(caption);
}
