// The quiz forms: which verse is on the cards and which is read. Forms 3 and 4 play as 1
// and 2; only the number kept in the settings differs.
#include "app/main.h"

namespace {

void ChooseQuizForm(TZashiki& z, tk::Object* sender, int keisiki) {
  z.options.Keisiki = keisiki;
  const bool upperRead = keisiki % 2 != 0;
  z.options.AnsIdx = upperRead ? 2 : 1;
  z.options.QuesIdx = upperRead ? 1 : 2;
  z.side.BtnHudaClick(sender);  // also when the form was already in force
}

}  // namespace

void MenuBar::N6Click(Object* Sender) { ChooseQuizForm(z, Sender, 1); }  // 上の句→下の句
void MenuBar::N7Click(Object* Sender) { ChooseQuizForm(z, Sender, 2); }  // 下の句→上の句
void MenuBar::N8Click(Object* Sender) { ChooseQuizForm(z, Sender, 3); }  // 決まり字（上の句）
void MenuBar::N9Click(Object* Sender) { ChooseQuizForm(z, Sender, 4); }  // 決まり字（下の句）
