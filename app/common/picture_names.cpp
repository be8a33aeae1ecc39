#include "app/common/picture_names.h"

#include "app/main.h"
#include "game/board_description.h"
#include "toolkit/accessible.h"
#include "toolkit/translation.h"

void NamePictureControls(TZashiki& z) {
  const struct {
    tk::Control* control;
    const char* name;
    const char* description;
  } named[] = {
      {z.strip.SpeedButton1, TrNoop("Names", "ストップウォッチ"),
       TrNoop("Names", "詠み上げを一時停止します。もう一度押すと続けます。")},
      {z.side.SBtnRes, TrNoop("Names", "成績の画面"), TrNoop("Names", "成績の画面を開きます。")},
      {z.resultsScreen.SBtnGomi, TrNoop("Names", "ごみ箱"),
       TrNoop("Names", "記録したすべての成績を、確かめてから消します。")},
      {z.resultsScreen.SBtnRPrn, TrNoop("Names", "印刷"),
       TrNoop("Names", "お手つきの記録を学習用に印刷します。")},
      {z.instructions.SBtnKPrn, TrNoop("Names", "印刷"), TrNoop("Names", "説明を印刷します。")},
      {z.instructions.SpeedButton3, TrNoop("Names", "さよなら"),
       TrNoop("Names", "説明の画面を閉じ、キーの設定を使い始めます。")},
      {z.side.IU, TrNoop("Names", "読み手の欄"),
       TrNoop("Names", "詠まれている歌の句が、縦書きで出ます。")},
      {z.strip.IT, TrNoop("Names", "時間の目盛り"),
       TrNoop("Names", "詠み始めてからの時間が、目盛りで伸びます。")},
      {z.side.ImgS, TrNoop("Names", "挿し絵"),
       TrNoop("Names", "クリックすると、別の絵を選べます。")},
      {z.strip.ImgBoy, TrNoop("Names", "甲の駒"),
       TrNoop("Names", "甲（南）の札取りのしるしです。")},
      {z.strip.ImgGirl, TrNoop("Names", "乙の駒"),
       TrNoop("Names", "乙（北）の札取りのしるしです。")},
      {z.instructions.ImgC1, TrNoop("Names", "キャラクタ　１"),
       TrNoop("Names", "甲（南）の駒の絵です。")},
      {z.instructions.ImgC2, TrNoop("Names", "キャラクタ　２"),
       TrNoop("Names", "乙（北）の駒の絵です。")},
  };
  for (const auto& n : named)
    tk::SetAccessibleName(n.control, sj(Tr("Names", n.name)), sj(Tr("Names", n.description)));
  tk::SetAccessibleName(z.board.IG, sj(Tr("Names", "札の盤")));
  tk::SetAccessibleDescriber(z.board.IG,
                             [&z] { return BoardReadingState(z.options, z.match.State()); });
}
