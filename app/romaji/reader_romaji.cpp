// The romaji under the reader display: its switch, its label and its keeping.
#include "app/romaji/reader_romaji.h"

#include "app/board/side_panel.h"
#include "app/common/build.h"
#include "app/options/menu_bar.h"
#include "app/stats/study.h"
#include "game/board_layout.h"
#include "game/options.h"
#include "toolkit/translation.h"

namespace {

constexpr const char *kRomajiOption = "reader_romaji";

}  // namespace

void RomajiParts::Create() {
  p_.menus.N16->AddSeparator();
  RomajiItem = p_.form.Own<tk::MenuItem>(p_.menus.MainMenu, p_.menus.N16,
                                         sj(Tr("Menus", "ローマ字ＯＮ／ＯＦＦ")));
  RomajiItem->OnClick = ::On(*this, &RomajiParts::RomajiItemClick);
  RomajiLabel = Build<tk::Label>(p_.form, p_.side.PanelSub, {0, 0, 0, 0});
  RomajiLabel->Hide();
  Place();
}

void RomajiParts::LoadChoice() {
  if (!p_.study.Study) return;
  On = p_.study.Study->IntOption(kRomajiOption, 0) != 0;
  RomajiItem->SetChecked(On);
  Show({});
}

void RomajiParts::RomajiItemClick(tk::Object *) {
  On = !On;
  RomajiItem->SetChecked(On);
  if (p_.study.Study) p_.study.Study->SetIntOption(kRomajiOption, On ? 1 : 0);
  Apply();
}

void RomajiParts::Show(const std::vector<std::string> &lines) {
  if (RomajiLabel == nullptr || (lines == lines_ && RomajiLabel->Visible() == On)) return;
  lines_ = lines;
  Apply();
}

void RomajiParts::Place() {
  const ScreenLayout &l = LayoutFor(p_.options.GamenSize);
  const Box &b = l.readerRomaji;
  // Plain letters, white on the side panel's green, read at a glance beside the
  // brush face.
  RomajiLabel->SetFont(
      tk::MakeFont("ＭＳ Ｐゴシック", l.readerRomajiPx, false, false, tk::clWhite));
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
