// The main window: its own look, its panels in creation order, then start-up.
#include "app/main.h"
#include "app/options/illustration.h"

#include "app/board/board_area.h"
#include "toolkit/dispatch.h"

namespace {

void CreateWindow(TZashiki& z) {
  z.SetCaption(sj("鈴影百人一首　 Ver 2.2s"));
  z.SetFixedBorder();
  z.SetColor(0x003333);
  z.SetFont(tk::MakeFont("ＭＳ Ｐゴシック", 12));
  z.SetKeyPreview(true);
  z.OnKeyPress = [&z](Object* sender, char& key) { z.FormKeyPress(sender, key); };
  CreateMenuBar(z);
  CreateStudyMenuItems(z);
  z.SetTopAligned(true);
  z.SetClientSize(994, 722);
  // Bottom to top, as the panels overlap.
  CreateSidePanel(z);
  CreateBoardArea(z);
  CreateScoreStrip(z);
  CreateResultsPanel(z);
  CreateInstructionsPanel(z);
  CreateRegistrationPanel(z);
  CreateRangePanel(z);
  WireIllustration(z);
  CreateTimers(z);
  CreateSoundPlayers(z);
}

}  // namespace

TZashiki::TZashiki() {
  CreateWindow(*this);
  tk::Dispatch([this] { FormCreate(this); });
  PrepareFirstDeal(*this);
}

TZashiki::~TZashiki() { ReleaseOwned(); }
