#include "game/spoken_verse.h"

#include <gtest/gtest.h>

#include <string>

#include "game/poem_kana.h"
#include "game/reading_rhythm.h"

namespace {

TEST(SpokenVerse, HistoricalKanaAreSaidAsTheySound) {
  struct Case {
    const char* kana;
    bool first;
    const char* said;
  } cases[] = {
      {"は", true, "は"},  {"は", false, "わ"}, {"ひ", false, "い"}, {"ふ", false, "う"},
      {"へ", false, "え"}, {"ほ", false, "お"}, {"を", true, "お"},  {"ゐ", false, "い"},
      {"ゑ", true, "え"},  {"ぢ", false, "じ"}, {"づ", true, "ず"},  {"か", false, "か"},
      {"ひょ", false, "いょ"}, {"ちょ", false, "ちょ"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ToUtf8(SpokenKana(sj(c.kana), c.first)), c.said) << c.kana << " first " << c.first;
  EXPECT_EQ(SpokenKana("", false), "");
}

TEST(SpokenVerse, EverySyllableHasItsMarkAndPhrasesABreak) {
  // 1: わがころもでは　つゆにぬれつつ: the は inside the phrase is said わ.
  const std::string ssml = SpeechMarkup(SyllablesOf(KanaOf(1).lower), true);
  EXPECT_EQ(ssml.rfind("<speak><mark name=\"0\"/>わ<mark name=\"1\"/>が", 0), 0u) << ssml;
  EXPECT_NE(ssml.find("<mark name=\"6\"/>わ<break time=\"300ms\"/><mark name=\"7\"/>つ"), std::string::npos)
      << ssml;
  EXPECT_NE(ssml.find("<mark name=\"13\"/>つ</speak>"), std::string::npos) << ssml;
  EXPECT_EQ(ssml.find("<mark name=\"14\""), std::string::npos);
  // A recited verse is said as written: ちょ stays one syllable with one mark.
  const std::string recited = SpeechMarkup(SyllablesOf(KanaOf(41).recited), false);
  EXPECT_NE(recited.find("<mark name=\"3\"/>ちょ<mark name=\"4\"/>う"), std::string::npos) << recited;
  EXPECT_EQ(SpeechMarkup({}, false), "<speak></speak>");
}

TEST(SpokenVerse, PhraseSyllablesKeepTheirPlaces) {
  const Text verse = KanaOf(1).recited;  // あきのたの　かりほのいおの　とまをあらみ
  EXPECT_EQ(PhraseSyllables(verse, 0).size(), 5u);
  std::vector<Syllable> second = PhraseSyllables(verse, 1);
  ASSERT_EQ(second.size(), 7u);
  EXPECT_EQ(ToUtf8(second.front().kana), "か");
  EXPECT_EQ(second.front().place, 6);
  EXPECT_TRUE(PhraseSyllables(verse, 3).empty());
}

TEST(ReadingRhythm, TheUpperVerseFollowsTheLeadAtTheSameGap) {
  struct Case {
    int position, previous;
    long long leadMs;
    bool joka;
    int leadPoem;
    long long upperAt;
  } cases[] = {
      {1, 0, 4000, true, 0, 9000},      // the 序歌, shorter than 5 s + 3 s: the gap is fixed
      {1, 17, 4000, true, 0, 9000},     // the first reading is always led by the 序歌
      {2, 17, 2000, false, 17, 9000},   // any lead under 8 s: the same 9 s
      {2, 17, 8000, false, 17, 9000},
      {2, 17, 8500, false, 17, 9500},   // a recording that holds longer: a breath after it
      {3, 0, 1000, true, 0, 9000},      // no poem before: the 序歌
      {5, 101, -5, true, 0, 9000},
  };
  for (const Case& c : cases) {
    RhythmPlan plan = CompetitionRhythm(c.position, c.previous, c.leadMs);
    EXPECT_EQ(plan.joka, c.joka) << c.position;
    EXPECT_EQ(plan.leadPoem, c.leadPoem) << c.position;
    EXPECT_EQ(plan.upperAtMs, c.upperAt) << c.position << " " << c.leadMs;
  }
  EXPECT_EQ(ToUtf8(RhythmLeadKana(CompetitionRhythm(1, 0, 0))),
            "なにわづに　さくやこのはな　ふゆごもり　いまをはるべと　さくやこのはな　");
  EXPECT_EQ(RhythmLeadKana(CompetitionRhythm(2, 2, 0)), KanaOf(2).lower);
}

}  // namespace
