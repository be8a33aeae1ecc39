#pragma once
// The side panel: reader display, poem number, buttons and the illustration.

#include "toolkit/controls.h"
#include "toolkit/image.h"

struct PracticeReading;
class TZashiki;

class SidePanel {
 public:
  explicit SidePanel(TZashiki& window) : z(window) {}

  tk::Panel* PanelSub = nullptr;
  tk::Image* IU = nullptr;
  tk::Bevel* Bevel2 = nullptr;
  tk::StaticText* SText4 = nullptr;
  tk::Label* LabelN = nullptr;
  tk::SpeedButton* SBtext = nullptr;
  tk::Button* BtnStart = nullptr;
  tk::Button* BtnAns = nullptr;
  tk::SpeedButton* SBtnRes = nullptr;
  tk::Button* BtnPrn = nullptr;
  tk::Image* ImgS = nullptr;
  tk::Button* BtnHuda = nullptr;
  tk::Button* BtnExit = nullptr;

  // A new game: app/board/new_game.cpp.
  void BtnHudaClick(tk::Object* Sender);
  // The match's buttons: app/match/reading_timer.cpp and app/match/judge.cpp.
  void BtnStartClick(tk::Object* Sender);
  void BtnNextClick(tk::Object* Sender);
  void BtnAnsClick(tk::Object* Sender);
  // The reader display: app/board/reader.cpp.
  void Ques(int slot);
  // The reader display as another panel has it drawn: the whole verse of poem n the quiz
  // form reads, or the first `shown` syllables of a practice's reading:
  // app/board/reader.cpp.
  void ShowWholeVerse(int poem);
  void ShowPracticeReading(const PracticeReading& reading, int shown, bool markKimariji);

 private:
  TZashiki& z;
};

void CreateSidePanel(TZashiki& z);
