#pragma once
// 札の組: a small window of its own where the set of poems to be dealt is chosen (the
// range panel's range, a colour of 五色百人一首, a kimariji class, the 友札 of a first
// syllable, or today's misses), whether a set of fewer than forty is filled up to forty, and
// how many 空札 the kimariji practice reads among the cards.
// A choice deals a new game at once and is kept in the study record; the window stays open.

#include "toolkit/choices.h"
#include "toolkit/controls.h"
#include "toolkit/drop_down.h"
#include "toolkit/form.h"

class Match;
class NewGame;
class StudyParts;

class TCardSetWindow : public tk::Form {
 public:
  // Owned by the main window; the choice is the study record's, the count of cards dealt
  // the match's, and a choice deals a new game.
  TCardSetWindow(tk::Form& owner, StudyParts& study, const Match& match, NewGame& newGame);
  ~TCardSetWindow() override;

  tk::RadioGroup* RGKind = nullptr;  // "札の組"
  tk::DropDown* WhichBox = nullptr;  // the colour, the class or the syllable
  tk::Label* CountLabel = nullptr;   // how many poems the set holds and what is dealt
  tk::RadioGroup* RGFill = nullptr;  // "四十首に満たない組は"
  tk::Label* DeadLabel = nullptr;    // "空札（決まり字練習）"
  tk::DropDown* DeadBox = nullptr;   // 0..60 poems on no board read among the cards
  tk::Button* CloseButton = nullptr;  // "閉じる"

  // Shows the choice in force.
  void Refresh();
  void RGKindClick(tk::Object* Sender);
  void WhichBoxChange(tk::Object* Sender);
  void RGFillClick(tk::Object* Sender);
  void DeadBoxChange(tk::Object* Sender);

 private:
  void Choose(tk::Object* Sender);
  StudyParts& study_;
  const Match& match_;
  NewGame& newGame_;
};
