// The quiz forms: which verse is on the cards and which is read. Forms 3 and 4 play as 1
// and 2; only the number kept in the settings differs.
#include "app/match/new_game.h"
#include "app/options/menu_bar.h"
#include "game/options.h"

namespace {

// The new game takes the verses read and shown from the form.
void ChooseQuizForm(GameOptions& options, NewGame& newGame, int keisiki) {
  options.Keisiki = keisiki;
  newGame.Begin();  // also when the form was already in force
}

}  // namespace

void MenuBar::N6Click(tk::Object*) { ChooseQuizForm(p_.options, p_.newGame, 1); }  // 上の句→下の句
void MenuBar::N7Click(tk::Object*) { ChooseQuizForm(p_.options, p_.newGame, 2); }  // 下の句→上の句
void MenuBar::N8Click(tk::Object*) { ChooseQuizForm(p_.options, p_.newGame, 3); }  // 決まり字（上の句）
void MenuBar::N9Click(tk::Object*) { ChooseQuizForm(p_.options, p_.newGame, 4); }  // 決まり字（下の句）
