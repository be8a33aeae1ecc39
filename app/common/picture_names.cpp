/*
 * Gives controls that show a picture instead of words a translated name and description for a
 * screen reader. All but the board get fixed texts from one table; the board's description is
 * worked out from the match whenever it is requested.
 */
#include "app/common/picture_names.h"

#include "game/board_description.h"
#include "game/match.h"
#include "game/options.h"
#include "toolkit/accessible.h"
#include "toolkit/translation.h"

void NamePictureControls(const PictureControls& c, const GameOptions& options,
                         const Match& match) {
  // TrNoop leaves the literals untranslated in the table, and the loop below looks them up with Tr
  // under the same "Names" context. Both print buttons share one name, so only their descriptions
  // tell them apart.
  const struct {
    tk::Control* control;
    const char* name;
    const char* description;
  } named[] = {
      {c.stopwatch, TrNoop("Names", "ストップウォッチ"),
       TrNoop("Names", "詠み上げを一時停止します。もう一度押すと続けます。")},
      {c.resultsButton, TrNoop("Names", "成績の画面"), TrNoop("Names", "成績の画面を開きます。")},
      {c.eraseResults, TrNoop("Names", "ごみ箱"),
       TrNoop("Names", "記録したすべての成績を、確かめてから消します。")},
      {c.printWrongTouches, TrNoop("Names", "印刷"),
       TrNoop("Names", "お手つきの記録を学習用に印刷します。")},
      {c.printInstructions, TrNoop("Names", "印刷"), TrNoop("Names", "説明を印刷します。")},
      {c.closeInstructions, TrNoop("Names", "さよなら"),
       TrNoop("Names", "説明の画面を閉じ、キーの設定を使い始めます。")},
      {c.reader, TrNoop("Names", "読み手の欄"),
       TrNoop("Names", "詠まれている歌の句が、縦書きで出ます。")},
      {c.gauge, TrNoop("Names", "時間の目盛り"),
       TrNoop("Names", "詠み始めてからの時間が、目盛りで伸びます。")},
      {c.illustration, TrNoop("Names", "挿し絵"),
       TrNoop("Names", "クリックすると、別の絵を選べます。")},
      {c.pieceA, TrNoop("Names", "甲の駒"),
       TrNoop("Names", "甲（南）の札取りのしるしです。")},
      {c.pieceB, TrNoop("Names", "乙の駒"),
       TrNoop("Names", "乙（北）の札取りのしるしです。")},
      {c.characterA, TrNoop("Names", "キャラクタ　１"),
       TrNoop("Names", "甲（南）の駒の絵です。")},
      {c.characterB, TrNoop("Names", "キャラクタ　２"),
       TrNoop("Names", "乙（北）の駒の絵です。")},
  };
  for (const auto& n : named)
    tk::SetAccessibleName(n.control, sj(Tr("Names", n.name)), sj(Tr("Names", n.description)));
  tk::SetAccessibleName(c.board, sj(Tr("Names", "札の盤")));
  // Options and match are captured by reference, so both must outlive the board control's
  // describer. State() is called inside the callback, which lets the description follow the play
  // without naming the board again.
  tk::SetAccessibleDescriber(c.board,
                             [&options, &match] { return BoardReadingState(options, match.State()); });
}
