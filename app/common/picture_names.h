#pragma once
// Names and descriptions for a screen reader of every control that shows only a picture
// (or whose picture says more than its caption): the buttons with glyphs and the images.

struct GameOptions;
class Match;
namespace tk {
class Control;
}

// The controls named, by what they show.
struct PictureControls {
  tk::Control* stopwatch = nullptr;          // pause
  tk::Control* resultsButton = nullptr;      // opens the results screen
  tk::Control* eraseResults = nullptr;       // the bin
  tk::Control* printWrongTouches = nullptr;  // the results screen's printer
  tk::Control* printInstructions = nullptr;  // the instructions' printer
  tk::Control* closeInstructions = nullptr;  // さよなら
  tk::Control* reader = nullptr;             // the reader display
  tk::Control* gauge = nullptr;              // the time gauge
  tk::Control* illustration = nullptr;
  tk::Control* pieceA = nullptr;             // the score strip's pieces
  tk::Control* pieceB = nullptr;
  tk::Control* characterA = nullptr;         // the key tab's pictures of them
  tk::Control* characterB = nullptr;
  tk::Control* board = nullptr;
};

// Called once every panel exists; the board's description follows the match as it goes.
void NamePictureControls(const PictureControls& c, const GameOptions& options,
                         const Match& match);
