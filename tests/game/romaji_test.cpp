// Kana read out in Hepburn romaji, and the hundred poems as recited.
#include "game/romaji.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "game/kimariji.h"
#include "game/poem_kana.h"
#include "game/poem_romaji.h"

namespace {

TEST(RomajiTest, TheRulesReadTheHardCases) {
  struct Case {
    const char* kana;
    ReadingHints hints;
    const char* romaji;
  } cases[] = {
      // Phrases apart, each run together; shi, chi, tsu, fu, ji, zu.
      {"あまのはら　ふりさけみれば　", {}, "amanohara furisakemireba"},
      {"ちはやぶる　しのぶもじずり　ゆめのかよいじ　みずくくる　",
       {},
       "chihayaburu shinobumojizuri yumenokayoiji mizukukuru"},
      // Particles: a は or へ that ends a phrase; one inside a phrase by its hint; を is o.
      {"はなのいろは　", {}, "hananoirowa"},
      {"ひとはいさ　", {{2}, {}}, "hitowaisa"},
      {"ひとはいさ　", {}, "hitohaisa"},
      {"やまへ　へいわ　", {}, "yamae heiwa"},
      {"とまをあらみ　", {}, "tomaoarami"},
      // Small kana join the kana before; after ょ or ゅ an う is a long vowel.
      {"こいすちょう　きょうを　しゃじゅうぎょ　", {}, "koisuchō kyōo shajūgyo"},
      {"じゃ　ぢょ　みゃく　にゅ　", {}, "ja jo myaku nyu"},
      // っ doubles the consonant after it, ch as tch.
      {"はっと　まっちゃ　かっぱ　", {}, "hatto matcha kappa"},
      // ん: n' before a vowel or y, n elsewhere and across phrases.
      {"きんいろ　しんや　いまこんと　あらざらん　おらん　",
       {},
       "kin'iro shin'ya imakonto arazaran oran"},
      // Long vowels only where the reader says one: the hint; apart otherwise.
      {"おうさか　", {{}, {1}}, "ōsaka"},
      {"おおうかな　", {{}, {1}}, "ōukana"},
      {"ものおもう　", {}, "monoomou"},
      {"ゆうぐれ　", {{}, {1}}, "yūgure"},
      {"かい　", {{}, {1}}, "kai"},  // a hint where no long vowel can be is no macron
      // Old kana read as the modern ones; what is no kana is kept.
      {"くれなゐ　ゑじ　", {}, "kurenai eji"},
      {"ABC漢", {}, "ABC漢"},
      {"", {}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Romaji(sj(c.kana), c.hints), c.romaji) << c.kana;
}

TEST(RomajiTest, AKimarijiIsReadInTheContextOfItsVerse) {
  // よのなかは: the は ends its phrase in the verse, so the kimariji says wa.
  EXPECT_EQ(Romaji(sj("よのなかは　つねにも　"), {}, 5), "yononakawa");
  EXPECT_EQ(Romaji(sj("よのなかは　つねにも　"), {}, 4), "yononaka");
  EXPECT_EQ(Romaji(sj("よのなかは　つねにも　"), {}, 6), "yononakawa tsu");
  // A long vowel counts its two kana.
  EXPECT_EQ(Romaji(sj("おうことの　"), {{}, {1}}, 3), "ōko");
  EXPECT_EQ(Romaji(sj("おうことの　"), {{}, {1}}, 1), "o");
  EXPECT_EQ(Romaji(sj("きょうを　"), {}, 2), "kyo");  // a contracted sound is never split
  EXPECT_EQ(Romaji(sj("あきの　"), {}, 0), "");
}

TEST(RomajiTest, ThePoemsAreReadAsRecited) {
  struct Case {
    int poem;
    const char* upper;
    const char* lower;
    const char* kimariji;
  } cases[] = {
      {1, "akinotano karihonoiono tomaoarami", "wagakoromodewa tsuyuninuretsutsu", "akino"},
      {2, "harusugite natsukinikerashi shirotaeno", "koromohosuchō amanokaguyama", "harusu"},
      {20, "wabinureba imahataonaji naniwanaru", "miotsukushitemo awantozoomou", "wabi"},
      {35, "hitowaisa kokoromoshirazu furusatowa", "hanazomukashino kaninioikeru", "hitowa"},
      {44, "ōkotono taeteshinakuwa nakanakani", "hitoomomiomo uramizaramashi", "ōko"},
      {53, "nagekitsutsu hitorinuruyono akurumawa", "ikanihisashiki monotokawashiru", "nageki"},
      {60, "ōeyama ikunonomichino tōkereba", "madafumimomizu amanohashidate", "ōe"},
      {62, "yookomete torinosoranewa hakarutomo", "yoniōsakano sekiwayurusaji", "yoo"},
      {71, "yūsareba kadotanoinaba otozurete", "ashinomaroyani akikazezofuku", "yū"},
      {89, "tamanooyo taenabataene nagaraeba", "shinoburukotono yowarimozosuru", "tama"},
      {93, "yononakawa tsunenimogamona nagisakogu", "amanoobuneno tsunadekanashimo", "yononakawa"},
      {95, "ōkenaku ukiyonotamini ōukana", "wagatatsusomani sumizomenosode", "ōke"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UpperRomaji(c.poem), c.upper) << c.poem;
    EXPECT_EQ(LowerRomaji(c.poem), c.lower) << c.poem;
    EXPECT_EQ(UpperKimarijiRomaji(c.poem), c.kimariji) << c.poem;
  }
  EXPECT_THROW(UpperRomaji(0), std::out_of_range);
  EXPECT_THROW(LowerRomaji(101), std::out_of_range);
}

// Every long vowel the hundred poems say, by poem: a word of the table lost, mistyped or
// matching where it should not shows here as a poem gained or lost.
TEST(RomajiTest, EveryLongVowelOfThePoems) {
  const std::map<int, std::string> expected = {
      {2, "koromohosuchō"},    {10, "ōsakanoseki"},  {25, "ōsakayamano"},
      {41, "koisuchō"},        {44, "ōkotono"},      {45, "omōede"},
      {54, "kyōokagirino"},    {56, "ōkotomogana"},  {60, "ōeyama tōkereba"},
      {61, "kyōkokonoeni"},    {62, "yoniōsakano"},  {70, "akinoyūgure"},
      {71, "yūsareba"},        {87, "akinoyūgure"},  {95, "ōkenaku ōukana"},
      {97, "yūnagini"},        {98, "yūgurewa"},
  };
  std::map<int, std::string> found;
  for (int n = 1; n <= 100; ++n) {
    std::istringstream words(UpperRomaji(n) + " " + LowerRomaji(n));
    for (std::string w; words >> w;)
      if (w.find("ō") != std::string::npos || w.find("ū") != std::string::npos)
        found[n] += (found[n].empty() ? "" : " ") + w;
  }
  EXPECT_EQ(found, expected);
}

// Every hint stands on a kana it can change, so a hint that no longer fits its verse (the
// verse was corrected, the hint not) fails here, and every verse reads in Latin letters.
TEST(RomajiTest, EveryHintFitsItsVerse) {
  int particles = 0;
  for (int n = 1; n <= 100; ++n)
    for (int verse : {1, 2}) {
      const Text& kana = verse == 1 ? KanaOf(n).recited : KanaOf(n).recitedLower;
      const ReadingHints h = HintsOf(n, verse);
      for (int i : h.particles) {
        ++particles;
        EXPECT_EQ(Chr(kana, i), sj("は")) << n << " verse " << verse << " at " << i;
        EXPECT_NE(Chr(kana, i + 1), kZenkakuSpace) << n << " a particle that ends a phrase";
      }
      for (int i : h.lengthened)
        EXPECT_TRUE(Chr(kana, i) == sj("お") || Chr(kana, i) == sj("う")) << n << " at " << i;
      std::string r = verse == 1 ? UpperRomaji(n) : LowerRomaji(n);
      for (const std::string macron : {"ō", "ū"})
        for (std::size_t at; (at = r.find(macron)) != std::string::npos;) r.replace(at, 2, "o");
      EXPECT_EQ(r.find_first_not_of("abcdefghijklmnopqrstuvwxyz' "), std::string::npos)
          << n << ": " << r;
    }
  EXPECT_EQ(particles, 21);  // each entry of the table found its verse once
}

}  // namespace
