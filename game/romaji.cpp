#include "game/romaji.h"

#include <algorithm>
#include <string_view>

namespace {

// Each hiragana in the order of the syllabary, with its Hepburn spelling. The small ones
// are spelled as the vowel or y-sound they give the kana before them.
struct KanaSound {
  std::string_view kana;
  std::string_view roman;
};

constexpr KanaSound kSounds[] = {
    {"あ", "a"},  {"い", "i"},  {"う", "u"},  {"え", "e"},  {"お", "o"},   {"か", "ka"},
    {"き", "ki"}, {"く", "ku"}, {"け", "ke"}, {"こ", "ko"}, {"さ", "sa"},  {"し", "shi"},
    {"す", "su"}, {"せ", "se"}, {"そ", "so"}, {"た", "ta"}, {"ち", "chi"}, {"つ", "tsu"},
    {"て", "te"}, {"と", "to"}, {"な", "na"}, {"に", "ni"}, {"ぬ", "nu"},  {"ね", "ne"},
    {"の", "no"}, {"は", "ha"}, {"ひ", "hi"}, {"ふ", "fu"}, {"へ", "he"},  {"ほ", "ho"},
    {"ま", "ma"}, {"み", "mi"}, {"む", "mu"}, {"め", "me"}, {"も", "mo"},  {"や", "ya"},
    {"ゆ", "yu"}, {"よ", "yo"}, {"ら", "ra"}, {"り", "ri"}, {"る", "ru"},  {"れ", "re"},
    {"ろ", "ro"}, {"わ", "wa"}, {"ゐ", "i"},  {"ゑ", "e"},  {"を", "o"},   {"ん", "n"},
    {"が", "ga"}, {"ぎ", "gi"}, {"ぐ", "gu"}, {"げ", "ge"}, {"ご", "go"},  {"ざ", "za"},
    {"じ", "ji"}, {"ず", "zu"}, {"ぜ", "ze"}, {"ぞ", "zo"}, {"だ", "da"},  {"ぢ", "ji"},
    {"づ", "zu"}, {"で", "de"}, {"ど", "do"}, {"ば", "ba"}, {"び", "bi"},  {"ぶ", "bu"},
    {"べ", "be"}, {"ぼ", "bo"}, {"ぱ", "pa"}, {"ぴ", "pi"}, {"ぷ", "pu"},  {"ぺ", "pe"},
    {"ぽ", "po"}, {"ゔ", "vu"}, {"ゃ", "ya"}, {"ゅ", "yu"}, {"ょ", "yo"},  {"ぁ", "a"},
    {"ぃ", "i"},  {"ぅ", "u"},  {"ぇ", "e"},  {"ぉ", "o"},  {"ゎ", "wa"},
};

constexpr std::string_view kSpace = "\u3000";
constexpr std::string_view kSmallTsu = "っ";

const KanaSound* SoundOf(std::string_view c) {
  for (const KanaSound& s : kSounds)
    if (s.kana == c) return &s;
  return nullptr;
}

bool IsSmall(std::string_view c) {
  return c == "ゃ" || c == "ゅ" || c == "ょ" || c == "ぁ" || c == "ぃ" || c == "ぅ" || c == "ぇ" ||
         c == "ぉ" || c == "ゎ";
}

// The characters of a UTF-8 text.
std::vector<std::string_view> CharactersOf(std::string_view s) {
  std::vector<std::string_view> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    n = std::min(n, s.size() - i);
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

bool Has(const std::vector<int>& list, int i) {
  return std::find(list.begin(), list.end(), i) != list.end();
}

bool IsVowel(char c) { return c == 'a' || c == 'i' || c == 'u' || c == 'e' || c == 'o'; }

// The vowel with a macron, for a long one; empty for a pair Hepburn writes apart.
std::string_view Long(char vowel, std::string_view lengthener) {
  if (vowel == 'o' && (lengthener == "う" || lengthener == "お")) return "\u014D";
  if (vowel == 'u' && lengthener == "う") return "\u016B";
  if (vowel == 'a' && lengthener == "あ") return "\u0101";
  if (vowel == 'e' && lengthener == "え") return "\u0113";
  return {};
}

// One sound: a kana with the small kana joined to it, or a phrase space, in romaji.
struct Sound {
  std::string roman;  // empty for っ until the next sound is known
  bool space = false;
  bool smallTsu = false;
  bool syllabicN = false;
  int kanaAfter = 0;         // kana up to and with this sound
  std::string unlengthened;  // a long vowel without its last kana, for a cut between them
};

}  // namespace

std::string Romaji(const Text& kana, const ReadingHints& hints, int kanaCount) {
  const std::string utf8 = ToUtf8(kana);
  const std::vector<std::string_view> chars = CharactersOf(utf8);
  const auto n = static_cast<int>(chars.size());
  std::vector<Sound> sounds;
  int kanaSoFar = 0;
  for (int i = 0; i < n; ++i) {
    const std::string_view c = chars[i];
    if (c == kSpace) {
      if (!sounds.empty() && !sounds.back().space)
        sounds.push_back({"", true, false, false, kanaSoFar, {}});
      continue;
    }
    ++kanaSoFar;
    const KanaSound* s = SoundOf(c);
    const bool endsPhrase = i + 1 == n || chars[i + 1] == kSpace;
    Sound sound{std::string(s ? s->roman : c), false, c == kSmallTsu, c == "ん", kanaSoFar, {}};
    if ((c == "は" || c == "へ") && (endsPhrase || Has(hints.particles, i)))
      sound.roman = c == "は" ? "wa" : "e";
    if (c == kSmallTsu) sound.roman.clear();
    Sound* before = sounds.empty() || sounds.back().space ? nullptr : &sounds.back();
    if (before != nullptr && !before->roman.empty() && IsVowel(before->roman.back())) {
      std::string& r = before->roman;
      // A small kana changes the vowel of the kana before: し + ょ is sho, き + ょ kyo.
      if (IsSmall(c) && s != nullptr) {
        if (r.size() > 1 && r.back() == 'i' && s->roman.front() == 'y') {
          r.pop_back();
          const bool soft = r.ends_with("sh") || r.ends_with("ch") || r.ends_with("j");
          r += soft ? s->roman.substr(1) : s->roman;
        } else {
          r.back() = s->roman.back();
        }
        before->kanaAfter = kanaSoFar;
        continue;
      }
      const bool afterContracted = i > 0 && (chars[i - 1] == "ょ" || chars[i - 1] == "ゅ");
      if (Has(hints.lengthened, i) || (afterContracted && c == "う")) {
        const std::string_view macron = Long(r.back(), c);
        if (!macron.empty()) {
          before->unlengthened = r;
          r.pop_back();
          r += macron;
          before->kanaAfter = kanaSoFar;
          continue;
        }
      }
    }
    sounds.push_back(sound);
  }
  // っ doubles the consonant after it (ch as tch); ん before a vowel or y is n'.
  for (std::size_t k = 0; k + 1 < sounds.size(); ++k) {
    const Sound& next = sounds[k + 1];
    if (next.space || next.roman.empty()) continue;
    if (sounds[k].smallTsu && !IsVowel(next.roman.front()))
      sounds[k].roman = next.roman.starts_with("ch") ? "t" : next.roman.substr(0, 1);
    if (sounds[k].syllabicN && (IsVowel(next.roman.front()) || next.roman.front() == 'y'))
      sounds[k].roman = "n'";
  }
  std::string out;
  for (const Sound& s : sounds) {
    if (kanaCount >= 0 && s.kanaAfter > kanaCount) {
      if (s.kanaAfter - 1 == kanaCount && !s.unlengthened.empty()) out += s.unlengthened;
      break;
    }
    out += s.space ? std::string(" ") : s.roman;
  }
  while (out.ends_with(' ')) out.pop_back();
  return out;
}

std::vector<std::string> RomajiPhrases(const std::string& romaji) {
  std::vector<std::string> phrases;
  for (std::size_t at = 0; at < romaji.size();) {
    const std::size_t end = std::min(romaji.find(' ', at), romaji.size());
    phrases.push_back(romaji.substr(at, end - at));
    at = end + 1;
  }
  return phrases;
}
