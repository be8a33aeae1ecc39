#include "game/board_description.h"

namespace {

int CardsTaken(const MatchState& s) {
  int taken = 0;
  for (int slot = 1; slot <= kSlots; ++slot) taken += s.Torifuda[slot] == 1 ? 1 : 0;
  return taken;
}

// "業平 3枚、小町 1枚、召上 2枚。": player B only when two people play.
Text Tally(const MatchOptions& o, const MatchState& s) {
  Text t = o.NameA + " " + IntText(s.HitA) + sj("枚、");
  if (o.Taisen == 1) t += o.NameB + " " + IntText(s.HitB) + sj("枚、");
  return t + sj("召上 ") + IntText(s.HitCom) + sj("枚。");
}

}  // namespace

Text BoardReadingState(const MatchOptions& o, const MatchState& s) {
  // The empty places of a smaller match count as taken: the cards left are those laid.
  const int left = kSlots - CardsTaken(s);
  if (!s.Playing) {
    if (left == s.Cards)
      return sj("試合の前です。札は ") + IntText(s.Cards) +
             sj(" 枚。札を選ぶとその歌が読み手の欄に出ます。「開　始」で詠み始めます。");
    return sj("試合が終わりました。") + Tally(o, s);
  }
  Text t = IntText(s.QuesNo) + sj(" 首目を詠んでいます（全 ") + IntText(s.QuesMax) + sj(" 首）。");
  if (s.Pause) t += sj("一時停止中です。");
  return t + sj("盤に残る札は ") + IntText(left) + sj(" 枚。") + Tally(o, s);
}
