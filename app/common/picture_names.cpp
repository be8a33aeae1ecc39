/*
 * Gives picture-only controls a spoken name and description. Most are fixed text set once from a
 * table; the board's description is worked out from the options and the match whenever it is asked
 * for.
 */
#include "app/common/picture_names.h"

#include "app/main.h"
#include "game/board_description.h"
#include "toolkit/accessible.h"

// The table copies the control pointers as they are at this moment, so panels created later would
// be missed.
void NamePictureControls(TZashiki& z) {
  const struct {
    tk::Control* control;
    const char* name;
    const char* description;
  } named[] = {
      {z.strip.SpeedButton1, "ストップウォッチ",
       "詠み上げを一時停止します。もう一度押すと続けます。"},
      {z.side.SBtnRes, "成績の画面", "成績の画面を開きます。"},
      {z.resultsScreen.SBtnGomi, "ごみ箱", "記録したすべての成績を、確かめてから消します。"},
      {z.resultsScreen.SBtnRPrn, "印刷", "お手つきの記録を学習用に印刷します。"},
      {z.instructions.SBtnKPrn, "印刷", "説明を印刷します。"},
      {z.instructions.SpeedButton3, "さよなら", "説明の画面を閉じ、キーの設定を使い始めます。"},
      {z.side.IU, "読み手の欄", "詠まれている歌の句が、縦書きで出ます。"},
      {z.strip.IT, "時間の目盛り", "詠み始めてからの時間が、目盛りで伸びます。"},
      {z.side.ImgS, "挿し絵", "クリックすると、別の絵を選べます。"},
      {z.strip.ImgBoy, "甲の駒", "甲（南）の札取りのしるしです。"},
      {z.strip.ImgGirl, "乙の駒", "乙（北）の札取りのしるしです。"},
      {z.instructions.ImgC1, "キャラクタ　１", "甲（南）の駒の絵です。"},
      {z.instructions.ImgC2, "キャラクタ　２", "乙（北）の駒の絵です。"},
  };
  for (const auto& n : named) tk::SetAccessibleName(n.control, sj(n.name), sj(n.description));
  tk::SetAccessibleName(z.board.IG, sj("札の盤"));
  // A fixed text would go stale with the next card taken. The lambda holds z by reference, so z
  // must outlive the board image.
  tk::SetAccessibleDescriber(z.board.IG,
                             [&z] { return BoardReadingState(z.options, z.match.State()); });
}
