#pragma once
// The poem chosen in the statistics table, whole: both verses as the cards write them and
// in kana, the upper verse as recited, both as recited in romaji, the poet, and both
// kimariji marked where they end.
#include <vector>

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/marked_text.h"

class PoemView {
 public:
  // Made on `owner`, inside `parent` at the given place.
  PoemView(tk::Form& owner, tk::Control* parent, int left, int top, int width, int height);

  // A new place and size: the recited kana stay beside the written ones at half the width.
  void SetBounds(int left, int top, int width, int height);

  // Poem 1..100; 0 shows the hint to choose one.
  void ShowPoem(int poem);
  int Poem() const { return poem_; }

  tk::Panel* Frame = nullptr;
  tk::Label* NumberLabel = nullptr;       // "第43番", or the hint
  tk::Label* PoetLabel = nullptr;         // 作者
  tk::MarkedText* UpperText = nullptr;    // the upper verse as on the card, a phrase a line
  tk::MarkedText* UpperKana = nullptr;    // in kana as written
  tk::MarkedText* RecitedKana = nullptr;  // as recited, its kimariji marked
  tk::MarkedText* UpperRomaji = nullptr;  // under the kana: as recited, in romaji, marked alike
  tk::MarkedText* LowerText = nullptr;
  tk::MarkedText* LowerKana = nullptr;    // its kimariji marked
  tk::MarkedText* LowerRomaji = nullptr;  // as recited, in romaji, as far marked
  tk::MarkedText* KimarijiText = nullptr;  // both kimariji with their lengths
  tk::Label* RecitedLabel = nullptr;       // "詠み", above the recited kana

 private:
  std::vector<tk::Control*> poemParts_;
  int poem_ = 0;
};
