#pragma once
// Names for a screen reader of the fields and numbers whose meaning the screen shows only
// by their place: the ten key fields, the results' name field and the score numbers.

#include <array>

namespace tk {
class Edit;
class Label;
}  // namespace tk

// The numbers named, each read with its value of the moment.
struct ScoreNumbers {
  tk::Label* takenA = nullptr;   // cards player A (甲) has taken
  tk::Label* pointsA = nullptr;
  tk::Label* takenB = nullptr;   // player B (乙)
  tk::Label* pointsB = nullptr;
  tk::Label* takenC = nullptr;   // the computer
  tk::Label* pointsC = nullptr;
  tk::Label* readingNumber = nullptr;  // the poem being read
  tk::Label* matchPoints = nullptr;    // the results screen's points of this match
  tk::Label* matchPlace = nullptr;     // and its place in the ranking
};

// Called once every panel exists, with the key fields in key-map order (player A right,
// left, down, up, select, then B) and the results' name field. A number is read by its
// name with its value of the moment as its description.
void NameFieldsAndScores(const std::array<tk::Edit*, 10>& keys, tk::Edit* resultName,
                         const ScoreNumbers& scores);
