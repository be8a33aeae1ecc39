#pragma once
// The score strip below the board: pause, time gauge, answer labels and the three scores.

#include "toolkit/controls.h"
#include "toolkit/image.h"

class TZashiki;

class ScoreStrip {
 public:
  explicit ScoreStrip(TZashiki& window) : z(window) {}

  tk::Panel* PanelG = nullptr;
  tk::SpeedButton* SpeedButton1 = nullptr;
  tk::Image* IT = nullptr;
  tk::StaticText* StaticText2 = nullptr;
  tk::Label* LTime = nullptr;
  tk::Label* LblQues = nullptr;
  tk::Label* LblKaitou = nullptr;
  tk::Label* LabelF = nullptr;
  tk::Bevel* BevelB = nullptr;
  tk::StaticText* STextPB = nullptr;
  tk::Image* ImgGirl = nullptr;
  tk::Label* LblB = nullptr;
  tk::Label* LabelTB = nullptr;
  tk::StaticText* STextVS = nullptr;
  tk::Bevel* BevelG = nullptr;
  tk::StaticText* STextPA = nullptr;
  tk::Image* ImgBoy = nullptr;
  tk::Label* LblA = nullptr;
  tk::Label* LabelTA = nullptr;
  tk::StaticText* STextMVS = nullptr;
  tk::Bevel* BevelM = nullptr;
  tk::StaticText* STextOut = nullptr;
  tk::Label* LblC = nullptr;
  tk::Label* LabelTC = nullptr;

  // Pause and the strip's click: app/match/reading_timer.cpp and app/match/judge.cpp.
  void SpeedButton1Click(tk::Object* Sender);
  void PanelGClick(tk::Object* Sender);
  // The time gauge: app/board/reader.cpp.
  void Life(int n);

 private:
  TZashiki& z;
};

void CreateScoreStrip(TZashiki& z);
// Player B's icon, points, cards, name, frame and the "VS" before player A.
void ShowScoreStripPlayerB(TZashiki& z, bool on);
