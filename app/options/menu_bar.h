#pragma once
// The main menu bar and its items, in the order they appear.

#include <string>

#include "toolkit/font_dialog.h"
#include "toolkit/form.h"
#include "toolkit/menu.h"

class InstructionsPanel;
class Match;
class NewGame;
class RangePanel;
class RegistrationPanel;
class ResultsScreen;
class SidePanel;
class SoundPlayers;
class TCpanel;
struct GameOptions;

class MenuBar {
 public:
  // The menus' own handlers change the options and deal a new game; the font's shows the
  // reading again (the match), the illustration's is on the side panel, 画面の大きさ shows
  // the control panel (made at start-up); the other items and the shortcuts run the
  // handlers of the panels below.
  struct Parts {
    tk::Form& form;
    GameOptions& options;
    Match& match;
    NewGame& newGame;
    SidePanel& side;
    TCpanel* const& controlPanel;
    RangePanel& range;
    RegistrationPanel& registration;
    SoundPlayers& sounds;
    InstructionsPanel& instructions;
    ResultsScreen& results;
  };
  explicit MenuBar(const Parts& parts) : p_(parts) {}

  tk::MainMenu* MainMenu = nullptr;

  tk::MenuItem* N1 = nullptr;       // "画面"
  tk::MenuItem* N3 = nullptr;       //   "画面の大きさ": the control panel
  tk::MenuItem* N5 = nullptr;       //   "取札(ON/OFF)"
  tk::MenuItem* MemoPrn = nullptr;  //   "一覧印刷" (no action)
  tk::MenuItem* Exit2 = nullptr;    //   "終了"

  tk::MenuItem* N2 = nullptr;   // "形式"
  tk::MenuItem* N6 = nullptr;   //   "上の句→下の句"
  tk::MenuItem* N7 = nullptr;   //   "下の句→上の句"
  tk::MenuItem* N8 = nullptr;   //   "決まり字（上の句）"
  tk::MenuItem* N9 = nullptr;   //   "決まり字（下の句）"
  tk::MenuItem* N13 = nullptr;  //   "学習モードＯＮ／ＯＦＦ"
  tk::MenuItem* N18 = nullptr;  //   "歌の範囲": the range panel

  tk::MenuItem* N14 = nullptr;  // "対戦"
  tk::MenuItem* N10 = nullptr;  //   "コンピュータ の強さ"
  tk::MenuItem* N19 = nullptr;  //   "人間相手"

  tk::MenuItem* N16 = nullptr;    // "ｵﾌﾟｼｮﾝ"
  tk::MenuItem* N12 = nullptr;    //   "挿し絵"
  tk::MenuItem* Font1 = nullptr;  //   "フォント "
  tk::MenuItem* N17 = nullptr;    //   "漢字／ひらかな"
  tk::MenuItem* N20 = nullptr;    //   "決まり字" (no action)
  tk::MenuItem* N4 = nullptr;     //   "サウンド": the music file

  tk::MenuItem* N21 = nullptr;  // "操作"
  tk::MenuItem* N15 = nullptr;  //   "キーボード"
  tk::MenuItem* N22 = nullptr;  //   "マウス" (no action)
  tk::MenuItem* N23 = nullptr;  //   "両方" (no action)

  tk::MenuItem* N25 = nullptr;  // "音楽"
  tk::MenuItem* N24 = nullptr;  //   "ＯＮ／ＯＦＦ"

  tk::MenuItem* N26 = nullptr;  // "ﾍﾙﾌﾟ"
  tk::MenuItem* N11 = nullptr;  //   "説明"

  // After a separator at the end of "対戦": a new game (Ctrl+N) and 開始 (F5), also pressed
  // by the statistics window's keys.
  tk::MenuItem* NewGameItem = nullptr;
  tk::MenuItem* StartItem = nullptr;

  tk::FontChoice FontDialog = tk::FirstDialogFont();  // what the font dialog opens with

  // The options' handlers, each in its file of app/options/: N3Click (control_panel.cpp),
  // N5Click, N13Click and N17Click (switches.cpp), N6Click to N9Click (quiz_forms.cpp),
  // Font1Click (font_choice.cpp), N12Click and ImgSClick (illustration.cpp).
  void N3Click(tk::Object* Sender);
  void N5Click(tk::Object* Sender);
  void N13Click(tk::Object* Sender);
  void N17Click(tk::Object* Sender);
  void N6Click(tk::Object* Sender);
  void N7Click(tk::Object* Sender);
  void N8Click(tk::Object* Sender);
  void N9Click(tk::Object* Sender);
  void Font1Click(tk::Object* Sender);
  void N12Click(tk::Object* Sender);
  void ImgSClick(tk::Object* Sender);

  // Builds every menu and item; 終了's click is the window's own: `exit` runs it.
  void Create(tk::Notify exit);
  // A click on the side panel's illustration chooses another: app/options/illustration.cpp.
  void WireIllustration();
  // Sets the shortcuts of the menu entries, adds the entries for the two buttons after a
  // separator at the end of the 対戦 menu, and sets Esc: app/options/shortcuts.cpp. Called
  // once the panels exist.
  void CreateShortcuts();
  // 説明, as F1 in the control panel asks for it.
  void ShowInstructions() { N11->Trigger(); }

 private:
  tk::MenuItem* Menu(const std::string& caption);
  tk::MenuItem* Item(tk::MenuItem* menu, const std::string& caption, tk::Notify click = {});

  Parts p_;
};


