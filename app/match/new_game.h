#pragma once
// A new game: the deal, the match's reset, the window laid out for the screen size and the
// board drawn. This is the one home of those steps: 新歌会, the menus and options that deal
// again, the first tick and the results screen's return all call Begin, and none repeats a
// step of it. It lives with the match because a new game is the match's new game and what
// the window resets with it; above the board, which it deals and draws, and the other
// panels it resets, none of which needs to know it but through a reference.

#include "toolkit/form.h"

class BoardArea;
class InstructionsPanel;
class Match;
class ResultsScreen;
class RomajiParts;
class ScoreStrip;
class SidePanel;
class TCpanel;
struct GameOptions;

class NewGame {
 public:
  struct Parts {
    tk::Form& form;
    GameOptions& options;
    Match& match;
    BoardArea& board;
    SidePanel& side;
    ScoreStrip& strip;
    ResultsScreen& results;           // its wrong-touch log is cleared
    InstructionsPanel& instructions;  // its key panel is placed for the screen size
    RomajiParts& romaji;              // its label is placed for the screen size
    TCpanel* const& controlPanel;     // made at start-up; null before
  };
  explicit NewGame(const Parts& parts) : p_(parts) {}

  void Begin();

 private:
  void Deal();
  void Finish();
  void ApplyLayout();

  Parts p_;
};
