#pragma once
// The side panel: reader display, poem number, buttons and the illustration.

#include <functional>
#include <string>
#include <vector>

#include "game/poem_table.h"
#include "toolkit/color.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/text.h"

class BoardArea;
class Match;
class NewGame;
class SoundPlayers;
class VoiceParts;
struct GameOptions;
struct PracticeReading;
struct ReaderLayout;
struct ScreenLayout;

// The kimariji as the reader display marks it when a practice reading ends: red, as karuta
// books print it.
inline constexpr tk::Color kKimarijiColor = tk::clRed;

class SidePanel {
 public:
  // What the side panel uses: the reader's font and quiz form (the options), the match its
  // buttons play, the verses it shows, the board (whose line step the reader shares), the
  // reader's cue, whether the voice hides the reader (声だけ), the romaji of what the reader
  // shows (a phrase a line, none when it is blank), the voice that Start makes say the
  // reading afresh, and the new game its 新歌会 deals.
  struct Parts {
    tk::Form& form;
    GameOptions& options;
    Match& match;
    const PoemTable& poems;
    BoardArea& board;
    SoundPlayers& sounds;
    std::function<bool()> hidesReader;
    std::function<void(const std::vector<std::string>&)> showRomaji;
    VoiceParts& voice;
    NewGame& newGame;
  };
  // The clicks of the buttons that open what other panels own: the CSV export (保存), the
  // results screen and the window's own exit.
  struct Clicks {
    tk::Notify saveCsv;
    tk::Notify showResults;
    tk::Notify exit;
  };
  explicit SidePanel(const Parts& parts) : p_(parts) {}

  tk::Panel* PanelSub = nullptr;
  tk::Image* IU = nullptr;
  tk::Bevel* Bevel2 = nullptr;
  tk::StaticText* SText4 = nullptr;
  tk::Label* LabelN = nullptr;
  tk::SpeedButton* SBtext = nullptr;
  tk::Button* BtnStart = nullptr;
  tk::Button* BtnAns = nullptr;
  tk::SpeedButton* SBtnRes = nullptr;
  tk::Button* BtnPrn = nullptr;
  tk::Image* ImgS = nullptr;
  tk::Button* BtnHuda = nullptr;
  tk::Button* BtnExit = nullptr;

  void Create(Clicks clicks);

  // A new game: app/match/new_game.cpp.
  void BtnHudaClick(tk::Object* Sender);
  // The match's buttons: app/match/reading_timer.cpp and app/match/judge.cpp.
  void BtnStartClick(tk::Object* Sender);
  void BtnNextClick(tk::Object* Sender);
  void BtnAnsClick(tk::Object* Sender);
  // The reader display: app/board/reader.cpp.
  void Ques(int slot);
  // The reader display, blank.
  void ClearReader();
  // The reader display with the whole verse of poem n that the quiz form reads, drawn as
  // the third stage shows it, without the reading cue.
  void DrawWholeVerse(int poem);
  // 決まり字練習: the first `shown` syllables of the reading in the reader display's
  // columns, faces and sizes, the kimariji in kKimarijiColor when `markKimariji`.
  void DrawPracticeReader(const PracticeReading& reading, int shown, bool markKimariji);

  // The poem number, the illustration and the layout: app/board/side_panel_display.cpp.
  // The reading's place in the match ("  5", " 40"); a new game shows "1".
  void ShowReadingNumber(int position);
  void ShowFirstReadingNumber();
  void Place(const ScreenLayout& layout);
  // A picture file's bytes shown as the illustration; an error when they are no picture.
  void ShowIllustration(const std::string& bytes, const std::string& name);
  void WhenIllustrationClicked(tk::Notify click);

 private:
  // The cleared reader in the reader's face and size, and its layout for the present options.
  ReaderLayout PrepareReader();

  Parts p_;
};
