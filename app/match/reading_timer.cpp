// The reading timer: lead-in, the staged reading, the answer, decoys and the computer.
#include "app/board/board_area.h"
#include "app/main.h"
#include "game/score.h"
#include "toolkit/random.h"

void TZashiki::TimerPTimer(Object* Sender) {
  if (FirstTick) {
    QuesNo = 1;
    if (MusicSign > 0) song4();
    BtnHudaClick(Sender);
    PanelEnt->Hide();
    FirstTick = false;
    TimerP->SetInterval(0);
    QuesMax = 40;
  }
  KeepMusicGoing(*this);
  ++SubTick;
  if (SubTick < 6 - Tsuyosa || !Playing) return;

  int slot = YomiNo[QuesNo];
  if (QuesNo == QuesMax && YomiTick == 0) {
    Decoy = true;
    if (DecoyWait < 5) {
      ++DecoyWait;
      return;
    }
    int r = tk::Random(30);
    if (r % 2 == 0) {
      int b = tk::Random(100);
      if (b != slot) {
        Ques(b);
        DecoyWait = 0;
        return;
      }
    }
    Decoy = false;
  }
  if (YomiTick == 0) {
    Ques(slot);
    ReadingShown(*this, QuesNo);
  }
  ++YomiTick;
  Life(YomiTick);
  LTime->SetCaption(CounterText(YomiTick));
  if (YomiTick == 15 || YomiTick == 30) Ques(slot);
  if (YomiTick == 40) ShowAnswer(*this);
  KeepMusicGoing(*this);

  int threshold = tk::Random(40 - QuesNo) + 40 - QuesNo / 2;
  if (YomiTick <= threshold) return;
  BtnAnsClick(Sender);
  Mada(0, 0, 0);
  ++HitCom;
  LblC->SetCaption(CounterText(HitCom));
  Torifuda[slot] = 1;
  PointCom += TakeScore(YomiTick);
  Listener().CardTaken(Taker::Computer, QuesNo, HudaNo[slot], YomiTick, TakeScore(YomiTick),
                       TakeMs(*this));
  LabelTC->SetCaption(CounterText(PointCom));
  BtnNextClick(Sender);
}

void TZashiki::BtnNextClick(Object* Sender) {
  if (Playing) Listener().ReadingEnded(QuesNo, HudaNo[YomiNo[QuesNo]]);
  if (QuesNo < QuesMax) {
    ++QuesNo;
    Logged = 0;
  } else {
    if (Playing) {
      Listener().MatchEnded();
      RefreshShownStats(*this);
    }
    Playing = false;
    SBtnResClick(Sender);
  }
  song3();
  SubTick = 0;
  TimerP->SetInterval(Interval);
  YomiTick = 0;
  Life(0);
  LabelN->SetCaption(CounterText(QuesNo));  // "  5", " 40"
  ClearGauge(*this);
}

void TZashiki::BtnStartClick(Object*) {
  if (!Playing) {
    Listener().MatchStarted(SetupOf(*this));
    ShownPosition = 0;
  }
  YomiTick = 0;
  Playing = true;
  TimerP->SetInterval(Interval);
  LabelF->SetCaption(TsuyosaName(Tsuyosa));
  Ques(YomiNo[QuesNo]);
  ReadingShown(*this, QuesNo);
}

void TZashiki::SpeedButton1Click(Object*) {
  Pause = Pause ? 0 : 1;
  TimerP->SetInterval(Pause ? 0 : Interval);
}
