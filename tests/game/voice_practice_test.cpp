// The kimariji practice paced by a voice: a voice scripted here says when each syllable is
// heard, and the match shows, times and lets the computer move by those moments; in the
// competition's rhythm the lead comes first; with nothing to hear the clock paces it.
#include "game/voice_practice.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/kimariji_practice.h"
#include "game/practice_take.h"
#include "tests/game/match_position.h"
#include "tests/game/match_recording.h"

using namespace match_test;

namespace {

// A voice heard `delay` ms after it is asked, each syllable `step` ms after the one before,
// the verse `leadMs` after the start when a lead comes first.
class ScriptedVoice final : public PracticeVoice {
 public:
  long long* now = nullptr;
  long long delay = 40, step = 250, leadMs = 0;
  bool heard = true, marked = true;
  std::vector<std::string> said;
  std::vector<int> prepared;
  std::optional<long long> start;
  int syllables = 0;

  void Say(const PracticeReading& r, std::optional<Lead> lead) override {
    said.push_back(std::to_string(r.poem) +
                   (lead ? " after " + std::to_string(lead->previousPoem) + " at " + std::to_string(lead->position) : ""));
    start = *now + delay;
    syllables = static_cast<int>(r.syllables.size());
    offset_ = lead ? leadMs : 0;
  }
  void Prepare(int poem) override { prepared.push_back(poem); }
  void Stop() override { start.reset(); }
  std::optional<bool> Heard() const override {
    if (!heard) return false;
    if (!start || *now < *start) return std::nullopt;
    return true;
  }
  bool Marked() const override { return marked; }
  std::optional<long long> SyllableAt(int i) const override {
    if (!start || i < 0 || i >= syllables) return std::nullopt;
    return *start + offset_ + i * step;
  }
  std::optional<long long> StartAt() const override { return start; }
  std::optional<long long> EndAt() const override {
    if (!start) return std::nullopt;
    return *start + offset_ + syllables * step;
  }

 private:
  long long offset_ = 0;
};

class VoicePracticeTest : public MatchFixture {
 protected:
  ScriptedVoice voice;
  void Use(bool rhythm) {
    voice.now = &now;
    match.SetPractice(kKimarijiPractice, [this, rhythm](ReadingContext& m) {
      return std::make_unique<VoicePractice>(m, voice, rhythm);
    });
  }
  void Run(long long ms) {
    for (long long until = now + ms; now < until;) {
      now += kPracticeTimerMs;
      Tick();
    }
  }
  const VoicePractice& Mode() { return static_cast<const VoicePractice&>(match.Mode()); }
  int Shown() {
    for (auto c = view.calls.rbegin(); c != view.calls.rend(); ++c)
      if (c->rfind("syllables ", 0) == 0) return std::stoi(c->substr(c->rfind(' ') + 1));
    return -1;
  }
  std::string LastTake() const {
    for (auto e = listener.events.rbegin(); e != listener.events.rend(); ++e)
      if (e->rfind("taken", 0) == 0) return *e;
    return "";
  }
};

}  // namespace

TEST_F(VoicePracticeTest, SyllablesAreShownWhenHeardAndTheTakeTimedFromTheDecisiveOne) {
  options.Tsuyosa = 5;
  Use(false);
  match.Start();
  Run(20);
  ASSERT_EQ(voice.said, (std::vector<std::string>{std::to_string(PoemOf(Slot()))}));
  EXPECT_EQ(voice.prepared, (std::vector<int>{PoemOf(S().YomiNo[2])})) << "the next verse made ahead";
  EXPECT_EQ(S().YomiTick, 0) << "not shown before it is heard";
  const long long start = *voice.start;
  const PracticeReading r = Mode().CurrentReading();
  ASSERT_GE(r.decisive, 1);
  // At each syllable's moment, and not a tick before, it is shown.
  for (int i = 0; i < 4; ++i) {
    while (now + kPracticeTimerMs < start + i * voice.step) Run(kPracticeTimerMs);
    EXPECT_EQ(std::max(0, Shown()), i) << "before syllable " << i;
    Run(kPracticeTimerMs);
    EXPECT_EQ(Shown(), i + 1) << "syllable " << i;
  }
  // A take 120 ms after the decisive syllable is heard.
  now = start + r.decisive * voice.step + 120;
  Tick();
  Forget();
  match.Click(Col(Slot()), Row(Slot()), true);
  EXPECT_NE(LastTake().find("kimariji 120"), std::string::npos) << LastTake();
}

TEST_F(VoicePracticeTest, TheComputerMovesItsReactionAfterTheDecisiveSyllableIsHeard) {
  options.Tsuyosa = 1;  // 神様
  Use(false);
  voice.step = 400;  // a slow reciter: the computer waits for the voice, not the screen's pace
  match.Start();
  Run(60);
  ASSERT_GT(S().YomiTick, 0);
  const PracticeReading r = Mode().CurrentReading();
  const ComputerPlay play = Mode().ComputerPlayShown();
  const long long decisive = *voice.start + r.decisive * voice.step;
  const long long due = decisive + play.takeAtMs - r.decisiveAtMs;
  while (S().QuesNo == 1 && now < due + 5000) Run(kPracticeTimerMs);
  ASSERT_EQ(S().HitCom, 1);
  EXPECT_GE(now, due);
  EXPECT_LE(now, due + kPracticeTimerMs);
  EXPECT_GT(due, decisive) << "never before the decisive syllable is heard";
}

TEST_F(VoicePracticeTest, TheRhythmLeadsWithTheJokaThenThePreviousLowerVerse) {
  Use(true);
  voice.leadMs = 9000;
  match.Start();
  Run(40);
  ASSERT_EQ(voice.said.size(), 1u);
  EXPECT_EQ(voice.said[0], std::to_string(PoemOf(Slot())) + " after 0 at 1") << "the 序歌 first";
  Run(8900);
  EXPECT_EQ(S().YomiTick, 0) << "the lead is no part of the reading";
  Run(300);
  EXPECT_GT(S().YomiTick, 0);
  const int first = PoemOf(Slot());
  match.Click(Col(Slot()), Row(Slot()), true);
  Run(kPracticeLeadInMs + 100);
  ASSERT_EQ(voice.said.size(), 2u);
  EXPECT_EQ(voice.said[1], std::to_string(PoemOf(Slot())) + " after " + std::to_string(first) + " at 2");
  // Forms 2 and 4 read the lower verse: no lead.
  options.Keisiki = 2;
  match.Click(Col(Slot()), Row(Slot()), true);
  Run(kPracticeLeadInMs + 100);
  EXPECT_EQ(voice.said.back(), std::to_string(PoemOf(Slot())));
}

TEST_F(VoicePracticeTest, WithNothingToHearTheClockPacesTheReading) {
  Use(false);
  voice.heard = false;
  match.Start();
  Run(20);
  const long long shown = now;
  const PracticeReading r = Mode().CurrentReading();
  Run(r.syllables[3].shownAtMs);
  EXPECT_EQ(Shown(), 4) << "the reciter's pace on the clock";
  now = shown + r.decisiveAtMs + 200;
  Tick();
  match.Click(Col(Slot()), Row(Slot()), true);
  EXPECT_NE(LastTake().find("kimariji "), std::string::npos) << LastTake();
  // A recording without labels is heard but tells no decisive moment.
  voice.heard = true;
  voice.marked = false;
  Run(kPracticeLeadInMs + 200);
  ASSERT_GT(S().YomiTick, 0);
  match.Click(Col(Slot()), Row(Slot()), true);
  EXPECT_EQ(LastTake().find("kimariji"), std::string::npos) << LastTake();
}

TEST_F(VoicePracticeTest, APauseStopsTheVoiceAndATakeThenIsValuedWhereItStood) {
  options.Tsuyosa = 5;
  Use(false);
  match.Start();
  Run(20);
  const PracticeReading r = Mode().CurrentReading();
  now = *voice.start + r.decisive * voice.step + 100;
  Tick();
  match.TogglePause();
  EXPECT_FALSE(voice.start) << "the reciter stops";
  now += 5000;
  Tick();
  EXPECT_EQ(S().HitCom, 0) << "the computer waits too";
  match.Click(Col(Slot()), Row(Slot()), true);
  EXPECT_NE(LastTake().find("kimariji 100"), std::string::npos) << LastTake();
  // Going on with the next reading, the voice is asked again.
  match.TogglePause();
  Run(kPracticeLeadInMs + 100);
  EXPECT_EQ(voice.said.size(), 2u);
}

TEST_F(VoicePracticeTest, NoDecoyIsReadOnceTheLastVerseIsAskedFor) {
  Use(false);
  voice.delay = 300;  // heard a while after it is asked for, as a voice still being made
  S().QuesNo = 40;
  match.Start();
  bool decoyOverTheVerse = false;
  for (int n = 0; n < 2000 && S().Playing && S().YomiTick == 0; ++n) {
    now += kPracticeTimerMs;
    Tick();
    if (!voice.said.empty() && S().Decoy) decoyOverTheVerse = true;
  }
  EXPECT_FALSE(decoyOverTheVerse);
  ASSERT_TRUE(S().Playing) << "the computer took the card the moment it was shown";
  ASSERT_EQ(voice.said.size(), 1u);
  ASSERT_GT(S().YomiTick, 0);
  // Shown as its first syllable is heard, the computer's reaction still to come.
  EXPECT_LE(now - *voice.SyllableAt(0), kPracticeTimerMs);
  EXPECT_EQ(S().HitCom, 0);
}
