#pragma once
// The score strip below the board: pause, time gauge, answer labels and the three scores.

#include "game/match_listener.h"
#include "toolkit/canvas.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/text.h"

class BoardArea;
class Match;
struct ScreenLayout;

class ScoreStrip {
 public:
  // The strip lies in the board area; its pause and its click go to the match.
  ScoreStrip(tk::Form& form, BoardArea& board, Match& match)
      : form_(form), board_(board), match_(match) {}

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

  void Create();

  // Pause and the strip's click: app/match/reading_timer.cpp and app/match/judge.cpp.
  void SpeedButton1Click(tk::Object* Sender);
  void PanelGClick(tk::Object* Sender);

  // What the strip shows, for the match and the other panels:
  // app/match/score_strip_display.cpp.
  // The time gauge at tick n, and blank.
  void Life(int n);
  void ClearGauge();
  // Every side's cards and points back to " 0", as a new game shows them.
  void ClearScores();
  void ShowScore(Taker who, int cards, int points);
  void ShowTime(int tick);
  void ShowAnswer(const Text& answer, const Text& question);
  void ShowStrengthName(const Text& name);
  // Player B's icon, points, cards, name, frame and the "VS" before player A.
  void ShowPlayerB(bool on);
  void ShowPlayerSprites(const tk::Bitmap& a, const tk::Bitmap& b);
  void ShowPlayerNames(const Text& a, const Text& b);
  // The strip's place at the screen size.
  void Place(const ScreenLayout& layout);

 private:
  tk::Form& form_;
  BoardArea& board_;
  Match& match_;
};
